// What the home page's tag cloud draws: the user's most used tags and a colour for each word.
import { rootHash } from '@/features/tags/softTagColor'

export const CLOUD_WORDS_MAX = 50

export const CLOUD_PALETTE = [
  '#5470c6', '#91cc75', '#fac858', '#ee6666', '#73c0de', '#3ba272',
  '#fc8452', '#9a60b4', '#ea7ccc', '#4f8a8b', '#c08a3e', '#6b7fd7',
] as const

interface TaggedRecord {
  tags?: readonly string[] | null
  hierarchicalTags?: ReadonlyArray<{ full?: string; primary?: string } | null> | null
}

/** Counts per tag: each hierarchical path, and each flat tag no path of the record covers; the top 50. */
export function tagCloudWords(records: readonly TaggedRecord[]): Array<{ name: string; value: number }> {
  const counts = new Map<string, number>()
  for (const r of records) {
    const paths = (r.hierarchicalTags ?? []).filter((t): t is { full: string; primary?: string } => typeof t?.full === 'string' && t.full !== '')
    const covered = new Set(paths.flatMap((t) => [t.full, t.primary ?? '']))
    const words = new Set([...paths.map((t) => t.full), ...(r.tags ?? []).filter((t) => t && !covered.has(t))])
    for (const word of words) counts.set(word, (counts.get(word) ?? 0) + 1)
  }
  return [...counts]
    .map(([name, value]) => ({ name, value }))
    .sort((a, b) => b.value - a.value || a.name.localeCompare(b.name, 'zh-CN'))
    .slice(0, CLOUD_WORDS_MAX)
}

/** A word's colour: under the liquid themes the theme's accents picked by a hash of the word, else random. */
export function cloudWordColour(word: string, accents: readonly string[] | null, random: () => number = Math.random): string {
  if (accents?.length) return accents[rootHash(word) % accents.length]!
  return CLOUD_PALETTE[Math.floor(random() * CLOUD_PALETTE.length) % CLOUD_PALETTE.length]!
}
