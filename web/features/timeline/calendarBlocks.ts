// Colours of the calendar's blocks: the first tag's colour and a text colour that reads on it.
import { recordTagList, type TaggedRecord } from '@/features/capture/tags/tagPaths'
import { softTagColor } from '@/features/tags/softTagColor'

export const BLOCK_PALETTE = ['#1f77b4', '#ff7f0e', '#2ca02c', '#d62728', '#9467bd', '#8c564b', '#e377c2'] as const
export const NO_TAG_COLOUR = '#94a3b8'

/** Every root among the records, sorted: a root's index picks its palette colour. */
export function sortedRoots(records: readonly TaggedRecord[]): string[] {
  const roots = new Set<string>()
  for (const r of records) for (const tag of recordTagList(r)) roots.add(tag.split('/')[0]!)
  return [...roots].sort()
}

/** The block's colour; under the liquid themes the soft palette (`readSoftTagPalette`) takes over. */
export function blockColour(
  record: TaggedRecord,
  roots: readonly string[],
  tagColors: Readonly<Record<string, string>>,
  palette?: readonly string[] | null,
): string {
  const first = recordTagList(record)[0]
  if (!first) return NO_TAG_COLOUR
  const root = first.split('/')[0]!
  const own = tagColors[first] || tagColors[root]
  const at = roots.indexOf(root)
  return softTagColor(first, own || BLOCK_PALETTE[(at < 0 ? 0 : at) % BLOCK_PALETTE.length]!, palette)
}

/** #1f2937 on light colours, white on dark ones; colours that do not read as hex count as dark. */
export function textOn(colour: string): string {
  const hex = /^#([0-9a-f]{6})$/i.exec(colour.trim())?.[1]
  if (!hex) return '#ffffff'
  const [r, g, b] = [0, 2, 4].map((i) => parseInt(hex.slice(i, i + 2), 16)) as [number, number, number]
  return (r * 299 + g * 587 + b * 114) / 1000 > 175 ? '#1f2937' : '#ffffff'
}

/** A 15 % tint of a hex colour for plan blocks. */
export const tint = (colour: string) => (/^#[0-9a-f]{6}$/i.test(colour) ? `${colour}26` : colour)
