// The work calendar's month: 42 days from the Monday on or before the 1st, and what each day lists.
import { addDays, getUserTimezone, isoToZoneLocal } from '@/core/time'
import type { Todo } from '@/features/todos/todoTypes'
import { mondayOf } from './weekDays'

export interface CalendarDay {
  date: string
  inMonth: boolean
}

export function monthGrid(year: number, month: number): CalendarDay[] {
  const first = `${year}-${String(month).padStart(2, '0')}-01`
  const start = mondayOf(first)
  return Array.from({ length: 42 }, (_, i) => {
    const date = addDays(start, i)
    return { date, inMonth: date.slice(0, 7) === first.slice(0, 7) }
  })
}

export function shiftMonth(year: number, month: number, by: number): { year: number; month: number } {
  const index = year * 12 + (month - 1) + by
  return { year: Math.floor(index / 12), month: (index % 12) + 1 }
}

/** Completed inbox todos join the day they were completed on, when that day is shown and they are not listed. */
export function withCompletedInbox(
  byDay: Map<string, Todo[]>,
  completedInbox: readonly Todo[],
  zone: string = getUserTimezone(),
): Map<string, Todo[]> {
  for (const t of completedInbox) {
    const day = t.completedAt ? isoToZoneLocal(t.completedAt, zone).slice(0, 10) : ''
    const list = byDay.get(day)
    if (list && !list.some((x) => x.id === t.id)) list.push(t)
  }
  return byDay
}

export function monthSummary(byDay: ReadonlyMap<string, readonly Todo[]>, grid: readonly CalendarDay[]) {
  const inMonth = grid.filter((d) => d.inMonth).map((d) => byDay.get(d.date) ?? [])
  return [
    { key: 'monthTasks', value: String(inMonth.reduce((n, l) => n + l.length, 0)) },
    { key: 'completed', value: String(inMonth.reduce((n, l) => n + l.filter((t) => t.status === 'completed').length, 0)) },
    { key: 'busyDays', value: String(inMonth.filter((l) => l.length > 0).length) },
  ]
}

/**
 * Loads every day at once, each from its own answer. A failed day is empty; when every day failed the
 * whole load failed (returns null), so the view keeps its month instead of showing an empty one.
 */
export async function loadDays(days: readonly string[], fetchDay: (day: string) => Promise<Todo[]>): Promise<Map<string, Todo[]> | null> {
  const answers = await Promise.allSettled(days.map((d) => fetchDay(d)))
  if (answers.length > 0 && answers.every((a) => a.status === 'rejected')) return null
  return new Map(days.map((d, i) => {
    const a = answers[i]!
    return [d, a.status === 'fulfilled' ? [...a.value] : []]
  }))
}
