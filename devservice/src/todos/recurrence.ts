// Expanding a recurring todo into occurrences on days of a range.
import { addDays } from '../zoneTime'
import type { StoredTodo } from './todoRecord'

/** ISO weekday (1 = Monday) of a date. */
function isoWeekday(date: string): number {
  const day = new Date(`${date}T12:00:00Z`).getUTCDay()
  return day === 0 ? 7 : day
}

export function occursOn(series: StoredTodo, date: string): boolean {
  if (!series.series || !series.taskDate || date < series.taskDate) return false
  if (series.repeatEndDate && date > series.repeatEndDate) return false
  const dayOfMonth = series.taskDate.slice(8, 10)
  if (series.repeatType === 'monthly') return date.slice(8, 10) === dayOfMonth
  if (series.repeatType === 'quarterly') return ['01', '04', '07', '10'].includes(date.slice(5, 7)) && date.slice(8, 10) === dayOfMonth
  const days = series.repeatDays ?? []
  return days.length === 0 || days.includes(isoWeekday(date))
}

/** A planned time moved to another date, keeping its clock time (an end after midnight stays after it). */
export function movePlanned(value: string, from: string, to: string): string {
  if (!value || !/^\d{4}-\d{2}-\d{2}T/.test(value)) return value
  const shift = (Date.parse(`${to}T00:00:00Z`) - Date.parse(`${from}T00:00:00Z`)) / 86_400_000
  return `${addDays(value.slice(0, 10), shift)}${value.slice(10)}`
}

/** The occurrence of a series on a date, as the service sends it. */
export function occurrence(series: StoredTodo, date: string, wire: Record<string, unknown>): Record<string, unknown> {
  const done = series.completedDates.includes(date)
  const from = series.taskDate!
  return {
    ...wire,
    taskDate: date,
    plannedStartTime: movePlanned(series.plannedStartTime, from, date),
    plannedEndTime: movePlanned(series.plannedEndTime, from, date),
    status: done ? 'completed' : series.status === 'cancelled' ? 'cancelled' : 'pending',
    progress: done ? 100 : 0,
    completedAt: done ? series.completedAt : null,
    _isRecurringInstance: true,
    ...(series.isRecurring ? {} : { _wasRecurring: true, _isHistoricalRecurringInstance: true }),
  }
}

/** Dates from `from` to `to`, inclusive; at most `max` of them. */
export function datesBetween(from: string, to: string, max = 400): string[] {
  const out: string[] = []
  for (let d = from; d <= to && out.length < max; d = addDays(d, 1)) out.push(d)
  return out
}
