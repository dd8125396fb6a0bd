// Where a record sits on its day's 24-hour axis, in the user's zone.
import { parseTimeValue } from '@/core/time/offsetRule'
import { DAY_MS, MINUTE_MS } from '@/core/time/wallClock'
import { zoneWallMs } from '@/core/time/zoneClock'

export interface MinuteSpanLike {
  start: number
  end: number
}

export interface TimedRecord {
  start_time: string
  end_time: string
}

export function minuteOfDay(time: string, zone: string): number {
  const ms = parseTimeValue(time)
  if (Number.isNaN(ms)) return 0
  const wall = zoneWallMs(ms, zone)
  return Math.floor((wall - Math.floor(wall / DAY_MS) * DAY_MS) / MINUTE_MS)
}

/** Start and end minutes of the record's start day; an end at 00:00 or before the start counts as 24:00. */
export function daySpan(record: TimedRecord, zone: string): { start: number; end: number } {
  const start = minuteOfDay(record.start_time, zone)
  let end = minuteOfDay(record.end_time, zone)
  const crossesDay = parseTimeValue(record.end_time) - parseTimeValue(record.start_time) >= DAY_MS - MINUTE_MS
  if (end <= start || crossesDay) end = 1440
  return { start, end }
}

/** Whole minutes between start and end (0 when unreadable or negative). */
export function recordMinutes(record: TimedRecord): number {
  const span = parseTimeValue(record.end_time) - parseTimeValue(record.start_time)
  return Number.isFinite(span) && span > 0 ? Math.round(span / MINUTE_MS) : 0
}

export const clockText = (minute: number) =>
  `${String(Math.floor(minute / 60)).padStart(2, '0')}:${String(minute % 60).padStart(2, '0')}`
