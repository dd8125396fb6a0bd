// The editor's tag chooser: the registry sorted by its roots' colours, then by name as Chinese readers sort.
import { parseTimeValue } from '@/core/time/offsetRule'
import { recordTagList, type TaggedRecord } from '@/features/capture/tags/tagPaths'
import { resolveTagColor } from '@/features/todos/tags/resolveTagColor'

const collator = new Intl.Collator('zh-CN')

export function sortRegistry(tags: readonly string[], tagColors: Readonly<Record<string, string>>): string[] {
  const colourOf = (tag: string) => resolveTagColor(tag.split('/')[0], tagColors)
  return [...new Set(tags)].sort((a, b) => collator.compare(colourOf(a), colourOf(b)) || collator.compare(a, b))
}

export function filterTags(tags: readonly string[], query: string): string[] {
  const q = query.trim().toLowerCase()
  return q ? tags.filter((t) => t.toLowerCase().includes(q)) : [...tags]
}

/** Adds "#tag" unless the chips hold it. */
export function addChip(chips: readonly string[], tag: string): string[] {
  const chip = tag.startsWith('#') ? tag : `#${tag}`
  return chips.includes(chip) ? [...chips] : [...chips, chip]
}

export const RATING_COLOURS = ['#ff4444', '#ff8800', '#ffbb33', '#00C851', '#007E33'] as const

export const starColour = (star: number, rating: number) => (star <= rating ? RATING_COLOURS[rating - 1]! : '#ccc')

/** The tags of the newest records first, each once: the owner's recent list when the user has no frequent tags. */
export function recentRecordTags(records: ReadonlyArray<TaggedRecord & { start_time: string }>, limit = 12): string[] {
  const newest = [...records].sort((a, b) => parseTimeValue(b.start_time) - parseTimeValue(a.start_time))
  const seen = new Set<string>()
  for (const r of newest) {
    for (const tag of recordTagList(r)) {
      seen.add(tag)
      if (seen.size === limit) return [...seen]
    }
  }
  return [...seen]
}
