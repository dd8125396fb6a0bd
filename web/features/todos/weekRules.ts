// Three week rules that differ by place on purpose: the header counts ISO weeks, the search's
// "本周任务" runs Sunday to Saturday, and the export's "本周" runs Monday to Sunday.
import { addDays } from '@/core/time/calendarMath'
import { parseDate } from '@/core/time/wallClock'

/** The header's ISO 8601 week number (weeks start on Monday; week 1 holds the year's first Thursday). */
export { isoWeekNumber } from './page/todoWeek'

export interface DayRange {
  from: string
  to: string
}

/** 0 = Sunday … 6 = Saturday of a "YYYY-MM-DD" date. */
function weekdayOf(date: string): number {
  return new Date(parseDate(date)).getUTCDay()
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
