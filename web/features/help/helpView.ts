import { findHelpArticle, type HelpArticleEntry } from './helpArticleIndex'
import { helpSectionAliases } from './helpSectionAliases'

const DEFAULT_SECTION = 'first-record'
const LEGAL_SECTIONS = new Set(['privacy', 'privacy-policy', 'terms', 'terms-of-service'])
const LEGACY_SECTIONS = new Set(['feedback', 'about', 'product-intro'])

export type HelpViewKind = 'legal' | 'legacy' | 'search' | 'article' | 'header'

export interface HelpQuery {
  section?: unknown
  tools?: unknown
}

function text(value: unknown): string {
  return typeof value === 'string' ? value : ''
}

/** The section the page shows: an alias's article, else the section itself, else the first article. */
export function resolveHelpSection(section: unknown): string {
  const raw = text(section)
  if (!raw) return DEFAULT_SECTION
  return Object.hasOwn(helpSectionAliases, raw) ? helpSectionAliases[raw]! : raw
}

export function currentHelpArticle(section: unknown): HelpArticleEntry | undefined {
  return findHelpArticle(resolveHelpSection(section))
}

export function isLegalSection(section: unknown): boolean {
  return LEGAL_SECTIONS.has(text(section))
}

export function legalKind(section: unknown): 'privacy' | 'terms' {
  return text(section).startsWith('privacy') ? 'privacy' : 'terms'
}

/** Whether the older help view answers: its own sections, or any section with tools=legacy. */
export function isLegacyHelp(query: HelpQuery): boolean {
  return text(query.tools) === 'legacy' || LEGACY_SECTIONS.has(text(query.section))
}

/** What the page shows, first match wins. */
export function chooseHelpView(query: HelpQuery, searchText: string): HelpViewKind {
  if (isLegalSection(query.section)) return 'legal'
  if (isLegacyHelp(query)) return 'legacy'
  if (searchText.trim() !== '') return 'search'
  if (currentHelpArticle(query.section)) return 'article'
  return 'header'
}
