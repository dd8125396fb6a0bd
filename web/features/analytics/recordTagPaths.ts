// Every tag path found in records: each level of each hierarchical tag, and each flat tag.
import type { StoreRecord } from '@/features/capture/records/timeRecord.store'

export function recordTagPaths(records: readonly Pick<StoreRecord, 'tags' | 'hierarchicalTags'>[]): string[] {
  const paths = new Set<string>()
  for (const r of records) {
    for (const tag of r.hierarchicalTags ?? []) {
      const levels = (tag.full ?? '').split('/').map((l) => l.trim()).filter(Boolean)
      levels.forEach((_, i) => paths.add(levels.slice(0, i + 1).join('/')))
    }
    for (const tag of r.tags ?? []) if (tag.trim()) paths.add(tag.trim())
  }
  return [...paths]
}
