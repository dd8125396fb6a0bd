// Statistics and groups of the completed-tasks view; days are cut in the user's zone.
import { addDays, getUserTimezone, isoToZoneLocal } from '@/core/time'
import { userToday } from '@/features/todos/serviceClock'
import { isRecurringAnyWay } from '@/features/todos/recurrence'
import type { Todo, TodoBody } from '@/features/todos/todoTypes'
import { firstLevel, primaryTag } from '../inbox/inboxGroups'
import { mondayIndex } from '../week/weekDays'

const zoneDate = (iso: string | null | undefined, zone: string) => (iso ? isoToZoneLocal(iso, zone).slice(0, 10) : '')

/** The day a todo was completed on; empty when neither its completion nor its date is known. */
export const completionDay = (t: Todo, zone: string = getUserTimezone()): string =>
  zoneDate(t.completedAt, zone) || t.taskDate || ''

export function completedCounts(todos: readonly Todo[], today: string = userToday()) {
  const monday = addDays(today, -mondayIndex(today))
  const days = todos.map((t) => completionDay(t))
  return {
    total: todos.length,
    week: days.filter((d) => d >= monday && d <= today).length,
    today: days.filter((d) => d === today).length,
  }
}

/** Last 30 days (today included) by the first level of `tag`; untagged todos count under the name "". */
export function tagShares(todos: readonly Todo[], today: string = userToday()): Array<{ name: string; value: number }> {
  const from = addDays(today, -29)
  const counts = new Map<string, number>()
  for (const t of todos) {
    const day = completionDay(t)
    if (day < from || day > today) continue
    const name = firstLevel(primaryTag(t))
    counts.set(name, (counts.get(name) ?? 0) + 1)
  }
  return [...counts].map(([name, value]) => ({ name, value })).sort((a, b) => b.value - a.value)
}

export interface TrendBar {
  day: string
  count: number
  height: number
}

export function sevenDayTrend(todos: readonly Todo[], today: string = userToday()): TrendBar[] {
  const days = Array.from({ length: 7 }, (_, i) => addDays(today, i - 6))
  const counts = days.map((d) => todos.filter((t) => completionDay(t) === d).length)
  const max = Math.max(...counts)
  return days.map((d, i) => ({
    day: d,
    count: counts[i]!,
    height: Math.max(4, max ? Math.round((counts[i]! / max) * 60) : 0),
  }))
}

/** The undo write: reopen, naming the completed day of a recurring todo. */
export function undoBody(t: Todo): TodoBody {
  const body: TodoBody = { status: 'pending', completedAt: null }
  if (!isRecurringAnyWay(t)) return body
  const latest = [...(t.completedDates ?? [])].sort().at(-1)
  const day = t.lastCompletedDate || latest || zoneDate(t.completedAt, getUserTimezone()) || t.taskDate
  if (day) body.viewDate = day
  return body
}
