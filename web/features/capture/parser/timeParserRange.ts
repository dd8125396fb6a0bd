import { getUserTimezone } from '@/core/time/userTimezone'
import { DAY_MS, floorDay, MINUTE_MS, resolveBaseDay, wallOf, wallToDate } from './timeParserClock'
import type { BaseDay, ParsedRecord, ParserDay, TimeRange } from './timeParserTypes'

const minutesBetween = (start: number, end: number) => Math.round((end - start) / MINUTE_MS)

/** A clock span on a day; values carry over as calendar arithmetic does (24:00 is the next midnight). */
export function rangeOnDay(day: ParserDay, h1: number, m1: number, h2: number, m2: number): TimeRange {
  const { zone } = day
  const startWall = day.wall + (h1 * 60 + m1) * MINUTE_MS
  let endWall = day.wall + (h2 * 60 + m2) * MINUTE_MS
  let isCrossDay = false
  // Decided on the wall clock, so a clock change inside the span cannot flip it.
  if (endWall <= startWall) {
    endWall += DAY_MS
    isCrossDay = endWall !== floorDay(endWall)
  }
  if ((endWall - startWall) / MINUTE_MS > 1440) {
    // Only overflowing values get here: keep the end's clock time on the start's date.
    endWall = floorDay(startWall) + (endWall - floorDay(endWall))
    isCrossDay = false
  }
  const start = wallToDate(startWall, zone)
  const end = wallToDate(endWall, zone)
  return { startTime: start, endTime: end, duration: minutesBetween(start.getTime(), end.getTime()), isCrossDay }
}

export function createTimeRange(
  base: BaseDay,
  h1: number,
  m1: number,
  h2: number,
  m2: number,
  zone: string = getUserTimezone(),
): TimeRange {
  return rangeOnDay(resolveBaseDay(base, zone), h1, m1, h2, m2)
}

function part(start: Date, end: Date, content: string, original: string): ParsedRecord {
  const duration = minutesBetween(start.getTime(), end.getTime())
  return { original, startTime: start, endTime: end, content, duration, isValid: duration > 0, isCrossDayRecord: false }
}

/** The two day parts of a span that crosses midnight in the zone; parts of no length are dropped. */
export function splitCrossDayRecord(
  start: Date,
  end: Date,
  content: string,
  original: string,
  zone: string = getUserTimezone(),
): ParsedRecord[] {
  const firstMidnight = wallToDate(floorDay(wallOf(start, zone)) + DAY_MS, zone)
  const lastMidnight = wallToDate(floorDay(wallOf(end, zone)), zone)
  const parts = [part(start, firstMidnight, content, original), part(lastMidnight, end, content, original)].filter(
    (p) => p.duration > 0,
  )
  if (parts.length === 0) console.warn('❌ [跨天拆分] 拆分后所有记录均无效', start, end)
  return parts
}

export function expandCrossDayRecords(records: readonly ParsedRecord[]): ParsedRecord[] {
  return records.flatMap((r) => (r.isCrossDayRecord ? (r.splitRecords ?? []) : [r]))
}
