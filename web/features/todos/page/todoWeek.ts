// Week numbering of the header: ISO weeks (Monday first, week 1 holds the first Thursday).
import { parseDate, DAY_MS } from '@/core/time/wallClock'

export function isoWeekNumber(day: string): number {
  const ms = parseDate(day)
  if (Number.isNaN(ms)) return 0
  const weekday = (new Date(ms).getUTCDay() + 6) % 7
  const thursday = ms + (3 - weekday) * DAY_MS
  const yearStart = Date.UTC(new Date(thursday).getUTCFullYear(), 0, 1)
  return Math.floor((thursday - yearStart) / DAY_MS / 7) + 1
}

/** The next Monday strictly after the day (seven days ahead when the day is a Monday). */
export function nextMonday(day: string): string {
  const ms = parseDate(day)
  const weekday = (new Date(ms).getUTCDay() + 6) % 7
  return new Date(ms + (7 - weekday) * DAY_MS).toISOString().slice(0, 10)
}
