// Calendar arithmetic of the timeline on "YYYY-MM-DD" dates; the zone has already cut the days.
import { addDays } from '@/core/time/calendarMath'
import { parseDate, utcMs } from '@/core/time/wallClock'

export const WEEKDAYS_SHORT = ['日', '一', '二', '三', '四', '五', '六'] as const

/** 0 = Sunday … 6 = Saturday. */
export const weekdayOf = (date: string) => new Date(parseDate(date)).getUTCDay()

export const weekdayLabel = (date: string) => `周${WEEKDAYS_SHORT[weekdayOf(date)]}`

export const mondayOf = (date: string) => addDays(date, -((weekdayOf(date) + 6) % 7))

export const sundayOf = (date: string) => addDays(date, -weekdayOf(date))

export const daysFrom = (first: string, count: number) => Array.from({ length: count }, (_, i) => addDays(first, i))

export const daysBetween = (a: string, b: string) => Math.round((parseDate(b) - parseDate(a)) / 86_400_000)

export function monthStart(date: string): string {
  return `${date.slice(0, 7)}-01`
}

export function shiftMonth(year: number, month: number, by: number): { year: number; month: number } {
  const index = year * 12 + (month - 1) + by
  return { year: Math.floor(index / 12), month: (index % 12) + 1 }
}

export const isoDate = (year: number, month: number, day: number) =>
  new Date(utcMs(year, month, day)).toISOString().slice(0, 10)

/** The week view's number: the week of the year counted from the weekday of 1 January. */
export function weekNumber(weekFirstDay: string): number {
  const jan1 = `${weekFirstDay.slice(0, 4)}-01-01`
  return Math.ceil((daysBetween(jan1, weekFirstDay) + weekdayOf(jan1) + 1) / 7)
}

/** The year and month of the week's Sunday and the week's number in that year, for the week's title. */
export function weekParts(date: string): { year: number; month: number; week: number } {
  const first = sundayOf(date)
  return { year: Number(first.slice(0, 4)), month: Number(first.slice(5, 7)), week: weekNumber(first) }
}

/** The 42 days of a month's grid from the Monday on or before the 1st. */
export function monthGrid(year: number, month: number): string[] {
  return daysFrom(mondayOf(isoDate(year, month, 1)), 42)
}

/** Blank cells before the 1st in Monday-first weeks. */
export const leadingBlanks = (year: number, month: number) => (weekdayOf(isoDate(year, month, 1)) + 6) % 7

export function longDate(date: string): string {
  return `${Number(date.slice(5, 7))}月${Number(date.slice(8, 10))}日`
}
