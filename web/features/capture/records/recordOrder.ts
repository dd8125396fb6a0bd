// Ordering and range tests on store records, which keep their times as ISO strings.
import { parseTimeValue } from '@/core/time/offsetRule'
import { DAY_MS, formatDate, parseDate } from '@/core/time/wallClock'
import { resolveWallTime, zoneWallMs } from '@/core/time/zoneClock'

interface Timed {
  start_time: string
}

export const startMs = (record: Timed): number => parseTimeValue(record.start_time)

// A start that does not read sorts last instead of breaking the sort.
const sortKey = (record: Timed) => {
  const ms = startMs(record)
  return Number.isNaN(ms) ? -Infinity : ms
}
const descending = (a: number, b: number) => Number(b > a) - Number(b < a)

export function newestFirst(a: Timed, b: Timed): number {
  return descending(sortKey(a), sortKey(b))
}

/** A sorted copy; each start is read once (a year holds thousands of records). */
export function sortNewestFirst<T extends Timed>(records: readonly T[]): T[] {
  return records
    .map((record) => ({ record, ms: sortKey(record) }))
    .sort((a, b) => descending(a.ms, b.ms))
    .map(({ record }) => record)
}

export interface InstantRange {
  from: number
  to: number
}

/** A range bound as an instant: a date is cut in the zone, an end date counting to its last millisecond. */
export function boundMs(bound: string, zone: string, side: 'start' | 'end'): number {
  const date = parseDate(bound)
  if (Number.isNaN(date)) return parseTimeValue(bound)
  return side === 'start' ? resolveWallTime(date, zone) : resolveWallTime(date + DAY_MS, zone) - 1
}

export function rangeOf(start: string, end: string, zone: string): InstantRange {
  return { from: boundMs(start, zone, 'start'), to: boundMs(end, zone, 'end') }
}

export function startsWithin(record: Timed, range: InstantRange): boolean {
  const ms = startMs(record)
  return ms >= range.from && ms <= range.to
}

/** The calendar date ("YYYY-MM-DD") on which a record starts in the zone. */
export function startDate(record: Timed, zone: string): string {
  const ms = startMs(record)
  return Number.isNaN(ms) ? '' : formatDate(zoneWallMs(ms, zone))
}
