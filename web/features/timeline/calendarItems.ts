// What the day and week grids place: records and plans of a date as minute spans.
import { getUserTimezone } from '@/core/time/userTimezone'
import { dayMinuteToLocal } from '@/core/time/calendarMath'
import { zoneLocalToIso } from '@/core/time/zoneConversion'
import { parseTimeValue } from '@/core/time/offsetRule'
import { startDate } from '@/features/capture/records/recordOrder'
import type { StoreRecord } from '@/features/capture/records/recordWire'
import { toServiceClock, toUserWall } from '@/features/todos/serviceClock'
import type { Todo } from '@/features/todos/todoTypes'
import { daySpan, type MinuteSpanLike } from './dayMinutes'

export function recordsOfDate(records: readonly StoreRecord[], date: string, zone = getUserTimezone()): StoreRecord[] {
  return records.filter((r) => startDate(r, zone) === date).sort((a, b) => parseTimeValue(a.start_time) - parseTimeValue(b.start_time))
}

const wallMinute = (wall: string) => Number(wall.slice(11, 13)) * 60 + Number(wall.slice(14, 16))

/** The plan's span on the date in the user's zone; an end at the next 00:00 is 24:00 of the date. */
export function planSpan(todo: Pick<Todo, 'plannedStartTime' | 'plannedEndTime'>, date: string, zone = getUserTimezone()): MinuteSpanLike | null {
  const start = toUserWall(todo.plannedStartTime, zone)
  const end = toUserWall(todo.plannedEndTime, zone)
  if (!start || !end || start.slice(0, 10) !== date) return null
  const endDay = end.slice(0, 10)
  let endMinute = wallMinute(end)
  if (endDay !== date) {
    if (endMinute !== 0 || endDay !== dayMinuteToLocal(date, 1440).slice(0, 10)) return null
    endMinute = 1440
  }
  return { start: wallMinute(start), end: Math.max(endMinute, wallMinute(start) + 15) }
}

export function plansOfDate(todos: readonly Todo[], date: string, zone = getUserTimezone()): Array<{ todo: Todo; span: MinuteSpanLike }> {
  return todos
    .map((todo) => ({ todo, span: planSpan(todo, date, zone) }))
    .filter((p): p is { todo: Todo; span: MinuteSpanLike } => p.span !== null)
    .sort((a, b) => a.span.start - b.span.start)
}

export function recordSpan(record: StoreRecord, zone = getUserTimezone()): MinuteSpanLike {
  const span = daySpan(record, zone)
  return { start: span.start, end: Math.max(span.end, span.start + 15) }
}

/** A minute of the date as a record instant. */
export const recordInstant = (date: string, minute: number, zone = getUserTimezone()) => zoneLocalToIso(dayMinuteToLocal(date, minute), zone)

/** A dialog's "HH:MM" times as minutes of the day; an end of 00:00 is the day's 24:00, as on the grid. */
export function clockSpan(start: string, end: string): MinuteSpanLike {
  const endMinute = wallMinute(`0000-00-00T${end}`)
  return { start: wallMinute(`0000-00-00T${start}`), end: endMinute === 0 ? 1440 : endMinute }
}

/** A minute of the date in the planned-time form. */
export const plannedTime = (date: string, minute: number, zone = getUserTimezone()) => toServiceClock(dayMinuteToLocal(date, minute), zone)
