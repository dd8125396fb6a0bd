import type { TimeRecord } from '../model'
import { recordTagList } from './tagPath'

export interface TagUse { tag: string; count: number; lastUsedAt: string }

/** Every tag of the records with how often and how lately it was used, most used first. */
export function tagUsage(records: TimeRecord[]): TagUse[] {
  const uses = new Map<string, TagUse>()
  for (const record of records) {
    for (const tag of recordTagList(record)) {
      const use = uses.get(tag) ?? { tag, count: 0, lastUsedAt: record.startTime }
      use.count++
      if (Date.parse(record.startTime) > Date.parse(use.lastUsedAt)) use.lastUsedAt = record.startTime
      uses.set(tag, use)
    }
  }
  return [...uses.values()].sort((a, b) =>
    b.count - a.count || Date.parse(b.lastUsedAt) - Date.parse(a.lastUsedAt) || a.tag.localeCompare(b.tag))
}

/** Whether the record carries the tag itself or a tag below it. */
export function hasTag(record: TimeRecord, tag: string): boolean {
  return [...recordTagList(record), ...record.tags].some(t => t === tag || t.startsWith(`${tag}/`))
}
