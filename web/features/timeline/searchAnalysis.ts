// What the search found, in figures: the keyword filter and the small analysis beside the rows.
import { startDate } from '@/features/capture/records/recordOrder'
import type { StoreRecord } from '@/features/capture/records/recordWire'
import { recordMinutes } from './dayMinutes'

export function keywordFilter(records: readonly StoreRecord[], keyword: string): StoreRecord[] {
  const needle = keyword.trim().toLowerCase()
  if (!needle) return [...records]
  return records.filter((r) => r.content.toLowerCase().includes(needle) || r.tags.some((t) => t.toLowerCase().includes(needle)))
}

export interface Bar {
  label: string
  minutes: number
  share: number
}

export interface SearchAnalysis {
  totalMinutes: number
  count: number
  activeDays: number
  perDay: Bar[]
  topTags: Bar[]
}

const bars = (entries: Array<[string, number]>): Bar[] => {
  const largest = Math.max(1, ...entries.map(([, m]) => m))
  return entries.map(([label, minutes]) => ({ label, minutes, share: minutes / largest }))
}

export function analyseResults(records: readonly StoreRecord[], zone: string): SearchAnalysis {
  const perDay = new Map<string, number>()
  const perTag = new Map<string, number>()
  let total = 0
  for (const r of records) {
    const minutes = recordMinutes(r)
    total += minutes
    const day = startDate(r, zone)
    perDay.set(day, (perDay.get(day) ?? 0) + minutes)
    for (const tag of new Set(r.tags)) perTag.set(tag, (perTag.get(tag) ?? 0) + minutes)
  }
  const days = [...perDay.entries()].sort(([a], [b]) => (a < b ? 1 : -1))
  return {
    totalMinutes: total,
    count: records.length,
    activeDays: perDay.size,
    perDay: bars(days).map((b) => ({ ...b, label: `${Number(b.label.slice(5, 7))}/${Number(b.label.slice(8, 10))}` })),
    topTags: bars([...perTag.entries()].sort((a, b) => b[1] - a[1]).slice(0, 8)),
  }
}
