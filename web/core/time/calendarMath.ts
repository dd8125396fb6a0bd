import { DAY_MS, formatDate, pad2, parseDate } from './wallClock'

/** The date n days after a "YYYY-MM-DD" date ("" when it is not one); counted at noon so no zone shift moves it. */
export function addDays(date: string, n: number): string {
  const midnight = parseDate(date)
  if (Number.isNaN(midnight)) return ''
  return formatDate(midnight + DAY_MS / 2 + n * DAY_MS)
}

/** "HH:MM" of a minute count. */
export function minutesToTime(m: number): string {
  return `${pad2(Math.floor(m / 60))}:${pad2(m % 60)}`
}

/** The wall time of a minute counted from a date's midnight: 1500 on a date is 01:00 on the next day. */
export function dayMinuteToLocal(date: string, m: number): string {
  const day = Math.floor(m / 1440)
  return `${addDays(date, day)}T${minutesToTime(m - day * 1440)}`
}
