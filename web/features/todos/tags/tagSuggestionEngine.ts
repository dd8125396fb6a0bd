// Proposes up to three of the user's tags for a text from what the user tagged similar texts with.
// Pure: the samples come from the tag-memory store, the library from the settings.

export interface TagMemorySample {
  text: string
  tags: string[]
  /** Epoch milliseconds. */
  at: number
}

export interface TagSuggestion {
  tag: string
  source: 'memory' | 'library'
}

export const MAX_SAMPLES = 300
export const MAX_SUGGESTIONS = 3
export const MAX_FALLBACK_TAGS = 5
const MAX_TAGS = 10
const MAX_NORMALIZED_LENGTH = 240
const EXACT_SCORE = 10
const LIBRARY_SCORE = 0.55
const MIN_SIMILARITY = 0.46

const TAG_MARK = /#[^\s#]+/g
const NUMBER = /\d{1,4}(?:[:/.-]\d{1,2})*/g
const NOT_LETTER_OR_SPACE = /[^\p{L}\s]/gu
const LATIN_RUN = /\p{Script=Latin}{2,}/gu
const HAN_RUN = /\p{Script=Han}+/gu

export function normalizeSuggestionText(text: string): string {
  return text
    .normalize('NFKC')
    .toLowerCase()
    .replace(TAG_MARK, ' ')
    .replace(NUMBER, ' ')
    .replace(NOT_LETTER_OR_SPACE, ' ')
    .replace(/\s+/g, ' ')
    .trim()
    .slice(0, MAX_NORMALIZED_LENGTH)
}

/** Latin words of two letters or more, and every two-character piece of a run of Chinese characters. */
export function suggestionTokens(normalized: string): Set<string> {
  const tokens = new Set<string>(normalized.match(LATIN_RUN) ?? [])
  for (const run of normalized.match(HAN_RUN) ?? []) {
    const chars = [...run]
    for (let i = 0; i + 1 < chars.length; i++) tokens.add(chars[i]! + chars[i + 1]!)
  }
  return tokens
}

/** The tag paths written in a text as "#path". */
export function writtenTags(text: string): string[] {
  return [...new Set((text.match(TAG_MARK) ?? []).map((mark) => mark.slice(1)))]
}

/** Samples of the right shape, the first 300 of them. */
export function validSamples(raw: unknown): TagMemorySample[] {
  if (!Array.isArray(raw)) return []
  return raw
    .filter(
      (s): s is TagMemorySample =>
        s !== null &&
        typeof s === 'object' &&
        typeof s.text === 'string' &&
        Array.isArray(s.tags) &&
        s.tags.every((t: unknown) => typeof t === 'string') &&
        typeof s.at === 'number' &&
        Number.isFinite(s.at),
    )
    .slice(0, MAX_SAMPLES)
}

interface Scored {
  tag: string
  score: number
  /** Time of the sample that gave the score; libraries have none. */
  at: number
  source: TagSuggestion['source']
}

function depth(tag: string): number {
  return tag.split('/').length
}

function byRank(a: Scored, b: Scored): number {
  return b.score - a.score || b.at - a.at || depth(b.tag) - depth(a.tag) || (a.tag < b.tag ? -1 : a.tag > b.tag ? 1 : 0)
}

function lastLevel(tag: string): string {
  const levels = tag.split('/')
  return levels[levels.length - 1] ?? ''
}

function scoreSamples(
  normalized: string,
  tokens: Set<string>,
  samples: readonly TagMemorySample[],
  isCandidate: (tag: string) => boolean,
): Map<string, Scored> {
  const scores = new Map<string, Scored>()
  const offer = (tag: string, score: number, at: number) => {
    if (!isCandidate(tag)) return
    const best = scores.get(tag)
    if (!best || score > best.score || (score === best.score && at > best.at)) {
      scores.set(tag, { tag, score, at, source: 'memory' })
    }
  }
  const considered = samples.slice(0, MAX_SAMPLES)
  let exact: TagMemorySample | undefined
  for (const sample of considered) {
    if (normalizeSuggestionText(sample.text) === normalized && (!exact || sample.at > exact.at)) exact = sample
  }
  if (exact) {
    for (const tag of exact.tags) offer(tag, EXACT_SCORE, exact.at)
    return scores
  }
  const needed = Math.min(2, tokens.size)
  for (const sample of considered) {
    const own = suggestionTokens(normalizeSuggestionText(sample.text))
    if (own.size === 0) continue
    let shared = 0
    for (const token of own) if (tokens.has(token)) shared++
    const similarity = (2 * shared) / (tokens.size + own.size)
    if (similarity >= MIN_SIMILARITY && shared >= needed) {
      for (const tag of sample.tags) offer(tag, similarity, sample.at)
    }
  }
  return scores
}

export function suggestTags(
  text: string,
  library: readonly string[],
  samples: readonly TagMemorySample[],
  selected: readonly string[],
): TagSuggestion[] {
  if (/[\r\n]/.test(text)) return []
  const normalized = normalizeSuggestionText(text)
  const tokens = suggestionTokens(normalized)
  if (normalized.length < 2 || tokens.size === 0) return []
  const written = writtenTags(text)
  const taken = new Set([...selected, ...written])
  if (taken.size >= MAX_TAGS) return []

  const candidates = new Set(library.filter((tag) => tag && !taken.has(tag)))
  const scores = scoreSamples(normalized, tokens, samples, (tag) => candidates.has(tag))
  for (const tag of candidates) {
    if (scores.has(tag)) continue
    const level = normalizeSuggestionText(lastLevel(tag))
    if (level.length >= 2 && normalized.includes(level)) {
      scores.set(tag, { tag, score: LIBRARY_SCORE, at: Number.NEGATIVE_INFINITY, source: 'library' })
    }
  }

  const ranked = [...scores.values()].sort(byRank)
  // A parent gives way to a deeper tag under it that scores at least as well.
  const kept = ranked.filter((entry) => !ranked.some((other) => other.tag.startsWith(`${entry.tag}/`) && other.score >= entry.score))
  return kept.slice(0, MAX_SUGGESTIONS).map(({ tag, source }) => ({ tag, source }))
}

/** The frequent tags shown when there is nothing to suggest. */
export function fallbackTags(
  text: string,
  fallback: readonly string[],
  library: readonly string[],
  selected: readonly string[],
): string[] {
  if (/[\r\n]/.test(text)) return []
  const inLibrary = new Set(library)
  const taken = new Set([...selected, ...writtenTags(text)])
  return [...new Set(fallback)].filter((tag) => inLibrary.has(tag) && !taken.has(tag)).slice(0, MAX_FALLBACK_TAGS)
}
