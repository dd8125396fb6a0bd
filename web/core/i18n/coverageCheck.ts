import { LOCALES, SOURCE_LOCALE, type LocaleCode } from './locales'
import { leaves, type MessageTree } from './messageTree'
import { namespaceSource } from './namespaceSources'
import { AWAITING_TRANSLATION, EN_ONLY_PATHS, FALLBACK_PATHS, isListedPath } from './translationCoverage'

export interface Coverage {
  fallback: typeof FALLBACK_PATHS
  enOnly: typeof EN_ONLY_PATHS
  awaiting: typeof AWAITING_TRANSLATION
}

export const TRANSLATION_COVERAGE: Coverage = { fallback: FALLBACK_PATHS, enOnly: EN_ONLY_PATHS, awaiting: AWAITING_TRANSLATION }

const pathsOf = (tree: MessageTree | string | undefined) =>
  new Set(typeof tree === 'object' ? leaves(tree).map(([path]) => path) : [])

const gapOf = (problem: string) => problem.slice(problem.indexOf('.') + 1, problem.lastIndexOf(':'))

/** One locale's namespace against zh: missing texts, texts zh lacks, and fallback texts that are present. */
function namespaceProblems(code: Exclude<LocaleCode, 'zh'>, namespace: string, zh: MessageTree, own: MessageTree, coverage: Coverage) {
  const source = pathsOf(zh[namespace])
  const present = pathsOf(own[namespace])
  const fallback = coverage.fallback[code][namespace]
  const enOnly = code === 'en' ? coverage.enOnly[namespace] : undefined
  const misplaced: string[] = []
  const gaps: string[] = []
  for (const path of source) {
    if (isListedPath(fallback, path)) {
      if (present.has(path)) misplaced.push(`${code} ${namespace}.${path}: falls back to zh, so it must be absent`)
    } else if (!present.has(path)) gaps.push(`${code} ${namespace}.${path}: missing`)
  }
  for (const path of present) {
    if (source.has(path) || isListedPath(enOnly, path)) continue
    if (isListedPath(fallback, path)) misplaced.push(`${code} ${namespace}.${path}: falls back to zh, so it must be absent`)
    else gaps.push(`${code} ${namespace}.${path}: not in zh`)
  }
  return { misplaced, gaps }
}

/** The gaps a translation still being written may have, and its entry if that is no longer needed. */
function awaitedGaps(code: LocaleCode, namespace: string, own: MessageTree, gaps: string[], awaited: readonly string[] | undefined) {
  if (!awaited) return gaps
  if (awaited.length === 0) {
    return namespace in own ? [`${code} ${namespace}: has landed; take it off the translations awaited`] : []
  }
  const open = gaps.filter((gap) => !isListedPath(awaited, gapOf(gap)))
  const stale = awaited.filter((path) => !gaps.some((gap) => isListedPath([path], gapOf(gap))))
  return [...open, ...stale.map((path) => `${code} ${namespace}.${path}: complete; take it off the translations awaited`)]
}

/**
 * Whether each locale has the namespaces and texts it should: absent namespaces absent, every zh text
 * in the others except the fallback paths, which are absent, and nothing zh lacks (bar English-only paths).
 */
export function checkCoverage(catalogues: Partial<Record<LocaleCode, MessageTree>>, coverage: Coverage = TRANSLATION_COVERAGE): string[] {
  const problems: string[] = []
  const zh = catalogues[SOURCE_LOCALE] ?? {}
  for (const name of Object.keys(zh)) {
    if (!namespaceSource(name, SOURCE_LOCALE)) problems.push(`zh ${name}: not a known namespace`)
  }
  for (const { code } of LOCALES) {
    if (code === SOURCE_LOCALE) continue
    const own = catalogues[code] ?? {}
    const awaiting = coverage.awaiting[code] ?? {}
    for (const namespace of new Set([...Object.keys(zh), ...Object.keys(own), ...Object.keys(awaiting)])) {
      const source = namespaceSource(namespace, code)
      if (!source) {
        problems.push(`${code} ${namespace}: not a known namespace`)
        continue
      }
      if (source === 'absent') {
        if (namespace in own) problems.push(`${code} ${namespace}: must be absent, so that it falls back to zh`)
        if (namespace in awaiting) problems.push(`${code} ${namespace}: awaited, but ${code} has no such namespace`)
        continue
      }
      const { misplaced, gaps } = namespaceProblems(code, namespace, zh, own, coverage)
      const missingWhole = !(namespace in own) && namespace in zh && gaps.length > 0
      problems.push(...misplaced, ...awaitedGaps(code, namespace, own, missingWhole ? [`${code} ${namespace}: missing`] : gaps, awaiting[namespace]))
    }
  }
  return problems
}
