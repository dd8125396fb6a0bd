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

interface Gap {
  path: string
  problem: string
}

/** One locale's namespace against zh: fallback texts that are present, and gaps (texts missing or not in zh). */
function namespaceProblems(code: Exclude<LocaleCode, 'zh'>, namespace: string, zh: MessageTree, own: MessageTree, coverage: Coverage) {
  const source = pathsOf(zh[namespace])
  const present = pathsOf(own[namespace])
  const fallback = coverage.fallback[code][namespace]
  const enOnly = code === 'en' ? coverage.enOnly[namespace] : undefined
  const misplaced = (path: string) => `${code} ${namespace}.${path}: falls back to zh, so it must be absent`
  const problems: string[] = []
  const gaps: Gap[] = []
  for (const path of source) {
    if (isListedPath(fallback, path)) {
      if (present.has(path)) problems.push(misplaced(path))
    } else if (!present.has(path)) gaps.push({ path, problem: `${code} ${namespace}.${path}: missing` })
  }
  for (const path of present) {
    if (source.has(path) || isListedPath(enOnly, path)) continue
    if (isListedPath(fallback, path)) problems.push(misplaced(path))
    else gaps.push({ path, problem: `${code} ${namespace}.${path}: not in zh` })
  }
  // A namespace missing as a whole is one fault, not one per text.
  if (!(namespace in own) && gaps.length > 0) return { problems, gaps: [{ path: '', problem: `${code} ${namespace}: missing` }] }
  return { problems, gaps }
}

/** The gaps a translation still being written may have, and its entry if that is no longer needed. */
function unawaitedGaps(code: LocaleCode, namespace: string, own: MessageTree, gaps: Gap[], awaited: readonly string[] | undefined): string[] {
  if (!awaited) return gaps.map((gap) => gap.problem)
  if (awaited.length === 0) return namespace in own ? [`${code} ${namespace}: has landed; take it off the translations awaited`] : []
  return [
    ...gaps.filter((gap) => !isListedPath(awaited, gap.path)).map((gap) => gap.problem),
    ...awaited
      .filter((path) => !gaps.some((gap) => isListedPath([path], gap.path)))
      .map((path) => `${code} ${namespace}.${path}: complete; take it off the translations awaited`),
  ]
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
      } else if (source === 'absent') {
        if (namespace in own) problems.push(`${code} ${namespace}: must be absent, so that it falls back to zh`)
        if (namespace in awaiting) problems.push(`${code} ${namespace}: awaited, but ${code} has no such namespace`)
      } else {
        const found = namespaceProblems(code, namespace, zh, own, coverage)
        problems.push(...found.problems, ...unawaitedGaps(code, namespace, own, found.gaps, awaiting[namespace]))
      }
    }
  }
  return problems
}
