// The list view's days: records grouped by their start date, with the pauses between them as gaps.
import { parseTimeValue } from '@/core/time/offsetRule'
import { MINUTE_MS } from '@/core/time/wallClock'
import { startDate } from '@/features/capture/records/recordOrder'
import type { StoreRecord } from '@/features/capture/records/recordWire'
import { daySpan, recordMinutes } from './dayMinutes'
import { spacedDuration } from './durationText'

export const GAP_MINUTES = 20

export type AxisOrder = 'asc' | 'desc'

export interface GapItem {
  kind: 'gap'
  key: string
  minutes: number
  /** Minutes of the day; an end at or before the start is 24:00. */
  startMinute: number
  endMinute: number
}

export interface RecordItem {
  kind: 'record'
  key: string
  record: StoreRecord
}

export type DayItem = GapItem | RecordItem

export interface DayGroup {
  date: string
  items: DayItem[]
  count: number
  totalMinutes: number
}

/** Content or any tag path contains the text, ignoring case. */
export function matchesListFilter(record: StoreRecord, text: string): boolean {
  const needle = text.trim().toLowerCase()
  if (!needle) return true
  if (record.content.toLowerCase().includes(needle)) return true
  return record.hierarchicalTags.some((t) => t.full?.toLowerCase().includes(needle))
}

function dayItems(sorted: readonly StoreRecord[], zone: string): DayItem[] {
  const items: DayItem[] = []
  sorted.forEach((record, i) => {
    const previous = sorted[i - 1]
    if (previous) {
      const pause = Math.round((parseTimeValue(record.start_time) - parseTimeValue(previous.end_time)) / MINUTE_MS)
      if (pause >= GAP_MINUTES) {
        const startMinute = daySpan(previous, zone).end % 1440
        let endMinute = daySpan(record, zone).start
        if (endMinute <= startMinute) endMinute = 1440
        items.push({ kind: 'gap', key: `gap-${record.id}`, minutes: pause, startMinute, endMinute })
      }
    }
    items.push({ kind: 'record', key: `record-${record.id}`, record })
  })
  return items
}

export interface DayBucket {
  date: string
  records: StoreRecord[]
}

/**
 * The period's records by start date, days in the axis order. Cheap enough for years of records: the
 * items of a day are built only for the days that are drawn (`dayGroup`).
 */
export function groupByDay(records: readonly StoreRecord[], zone: string, order: AxisOrder, filter = ''): DayBucket[] {
  const byDate = new Map<string, StoreRecord[]>()
  for (const record of records) {
    if (!matchesListFilter(record, filter)) continue
    const date = startDate(record, zone)
    if (!date) continue
    const list = byDate.get(date)
    if (list) list.push(record)
    else byDate.set(date, [record])
  }
  const buckets = [...byDate.entries()].map(([date, list]) => ({ date, records: list }))
  buckets.sort((a, b) => (a.date < b.date ? -1 : 1))
  return order === 'desc' ? buckets.reverse() : buckets
}

export function dayGroup(bucket: DayBucket, zone: string, order: AxisOrder): DayGroup {
  // Each start is read once, not at every comparison.
  const sorted = bucket.records
    .map((record) => ({ record, start: parseTimeValue(record.start_time) }))
    .sort((a, b) => a.start - b.start)
    .map((e) => e.record)
  const items = dayItems(sorted, zone)
  return {
    date: bucket.date,
    items: order === 'desc' ? items.reverse() : items,
    count: sorted.length,
    totalMinutes: sorted.reduce((sum, r) => sum + recordMinutes(r), 0),
  }
}

export function buildDayGroups(records: readonly StoreRecord[], zone: string, order: AxisOrder, filter = ''): DayGroup[] {
  return groupByDay(records, zone, order, filter).map((bucket) => dayGroup(bucket, zone, order))
}

/** "{count} 段 · {duration}". */
export const dayHeading = (group: Pick<DayGroup, 'count' | 'totalMinutes'>) =>
  `${group.count} 段 · ${spacedDuration(group.totalMinutes)}`
