import type { LegacyCategory } from './legacyHelpContent'

export interface LegacySearchResult {
  category: LegacyCategory
  kind: '核心功能' | '高级功能'
}

/** Categories and advanced topics whose title or description holds the text, any case. */
export function searchLegacyHelp(text: string, core: readonly LegacyCategory[], advanced: readonly LegacyCategory[]): LegacySearchResult[] {
  const needle = text.trim().toLowerCase()
  if (!needle) return []
  const hits = (c: LegacyCategory) => `${c.title}\n${c.description}`.toLowerCase().includes(needle)
  return [
    ...core.filter(hits).map((category) => ({ category, kind: '核心功能' as const })),
    ...advanced.filter(hits).map((category) => ({ category, kind: '高级功能' as const })),
  ]
}

/** The first "v" and digits-and-dots of a title, else its first word. */
export function legacyReleaseVersion(title: string): string {
  const v = /v\d+(?:\.\d+)*/i.exec(title)
  return v ? v[0] : (title.trim().split(/\s+/)[0] ?? '')
}

/** What follows the version and a dash (hyphen, en dash or em dash); empty when there is none. */
export function legacyReleaseSummary(title: string): string {
  const version = legacyReleaseVersion(title)
  const at = title.indexOf(version)
  const rest = at === -1 ? '' : title.slice(at + version.length)
  const dashed = /^\s*[-–—]\s*(.*)$/.exec(rest)
  return dashed ? dashed[1]!.trim() : ''
}

export type LegacyPage =
  | 'intro' | 'quick-start' | 'usage' | 'best-practice' | 'faq' | 'feedback' | 'version-updates'
  | 'desktop' | 'contact-us' | 'ios-guide' | 'android-guide' | 'miniprogram-guide' | 'wechat-guide'
  | 'todo-guide' | 'agent-guide'

const ENTRY: Record<string, LegacyPage> = {
  'quick-start': 'quick-start',
  'common-questions': 'faq',
  feedback: 'feedback',
  'version-updates': 'version-updates',
  ios: 'ios-guide',
  android: 'android-guide',
  miniprogram: 'miniprogram-guide',
  desktop: 'desktop',
}

/** The page a `section` opens in the older view; anything else shows the product introduction. */
export function legacyEntryPage(section: unknown): LegacyPage {
  return typeof section === 'string' && Object.hasOwn(ENTRY, section) ? ENTRY[section]! : 'intro'
}
