// Monday-to-Sunday weeks over calendar days "YYYY-MM-DD": the Monday, ISO week numbers and the labels.
import '../journalTexts'
import { appI18n } from '@/core/i18n/appI18n'
import { addDays } from '@/core/time/calendarMath'

const parts = (date: string) => date.split('-').map(Number) as [number, number, number]
const weekday = (date: string) => {
  const [y, m, d] = parts(date)
  return new Date(Date.UTC(y, m - 1, d)).getUTCDay() || 7
}

/** The Monday of a day's week; Sunday counts as the seventh day. */
export const mondayOf = (date: string): string => addDays(date, 1 - weekday(date))

export const addWeeks = (monday: string, n: number): string => addDays(monday, 7 * n)

export const sundayOf = (monday: string): string => addDays(monday, 6)

/** The ISO week number and week-year: the week that holds the year's first Thursday is week 1. */
export function isoWeek(date: string): { week: number; year: number } {
  const thursday = addDays(mondayOf(date), 3)
  const [year] = parts(thursday)
  const [, m, d] = parts(thursday)
  const dayOfYear = (Date.UTC(year, m - 1, d) - Date.UTC(year, 0, 1)) / 86_400_000
  return { week: Math.floor(dayOfYear / 7) + 1, year }
}

const monthDay = (date: string, spaced: boolean) => {
  const [, month, day] = parts(date)
  return appI18n.global.t(spaced ? 'diary.weekly.dates.spaced' : 'diary.weekly.dates.compact', { month, day })
}

/** "3 月 10 日 — 3 月 16 日" */
export const headerLabel = (monday: string): string => `${monthDay(monday, true)} — ${monthDay(sundayOf(monday), true)}`

/** "3月10日–3月16日" */
export const listLabel = (monday: string): string => `${monthDay(monday, false)}–${monthDay(sundayOf(monday), false)}`

/** "3月第2周": the week of the month its Monday falls in. */
export function weekOfMonth(monday: string): string {
  const [, month, day] = parts(monday)
  return appI18n.global.t('diary.weekly.dates.weekOfMonth', { month, week: Math.ceil(day / 7) })
}

/** The seven days of a week, Monday first. */
export const weekDays = (monday: string): string[] => Array.from({ length: 7 }, (_, i) => addDays(monday, i))
