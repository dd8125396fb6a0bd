// Three week rules that differ by place on purpose: the header counts ISO weeks, the search's
// "本周任务" runs Sunday to Saturday, and the export's "本周" runs Monday to Sunday.
import { addDays } from '@/core/time/calendarMath'
import { DAY_MS, parseDate } from '@/core/time/wallClock'

export interface DayRange {
  from: string
  to: string
}

/** 0 = Sunday … 6 = Saturday of a "YYYY-MM-DD" date. */
function weekdayOf(date: string): number {
  return new Date(parseDate(date)).getUTCDay()
}

/** The ISO 8601 week number of a day (weeks start on Monday; week 1 holds the year's first Thursday). */
export function isoWeekNumber(date: string): number {
  const midnight = parseDate(date)
  if (Number.isNaN(midnight)) return NaN
  const isoWeekday = weekdayOf(date) || 7
  const thursday = midnight + (4 - isoWeekday) * DAY_MS
  const yearStart = Date.UTC(new Date(thursday).getUTCFullYear(), 0, 1)
  return Math.floor((thursday - yearStart) / DAY_MS / 7) + 1
}

/** The search's current week: the Sunday on or before the day to the Saturday after it. */
export function sundayWeekRange(today: string): DayRange {
  const from = addDays(today, -weekdayOf(today))
  return { from, to: addDays(from, 6) }
}

/** The export's current week: the Monday on or before the day to the Sunday after it. */
export function mondayWeekRange(today: string): DayRange {
  const from = addDays(today, -((weekdayOf(today) + 6) % 7))
  return { from, to: addDays(from, 6) }
}
