import type { HierarchicalTag, TimeRecord } from '../model'

export function parseTagPath(path: string): HierarchicalTag | null {
  const levels = path.split('/').map(l => l.trim()).filter(l => l !== '')
  const [primary, secondary, tertiary] = levels
  if (primary === undefined) return null
  const tag: HierarchicalTag = { primary, full: path }
  if (secondary !== undefined) tag.secondary = secondary
  if (tertiary !== undefined) tag.tertiary = tertiary
  return tag
}

/** A record's tags as the front end shows them: paths first, then flat tags they do not cover. */
export function recordTagList(record: Pick<TimeRecord, 'tags' | 'hierarchicalTags'>): string[] {
  const covered = new Set(record.hierarchicalTags.flatMap(t => [t.full, t.primary]))
  const list = [
    ...record.hierarchicalTags.map(t => t.full),
    ...record.tags.filter(t => !covered.has(t)),
  ]
  return [...new Set(list)]
}
