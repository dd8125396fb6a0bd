// The days a planned span covers, in the user's zone. A span ending at exactly 00:00 ends on the day
// before, so an evening block up to midnight stays a one-day block.
import { addDays, getUserTimezone, isoToZoneLocal } from '@/core/time'
import type { Todo } from '@/features/todos/todoTypes'

export interface DaySpan {
  first: string
  last: string
}

export function plannedSpan(
  todo: Pick<Todo, 'plannedStartTime' | 'plannedEndTime'>,
  zone: string = getUserTimezone(),
): DaySpan | null {
  if (!todo.plannedStartTime || !todo.plannedEndTime) return null
  const start = isoToZoneLocal(todo.plannedStartTime, zone)
  const end = isoToZoneLocal(todo.plannedEndTime, zone)
  if (!start || !end || end <= start) return null
  const first = start.slice(0, 10)
  const endDay = end.slice(0, 10)
  const last = end.endsWith('T00:00') && endDay > first ? addDays(endDay, -1) : endDay
  return { first, last }
}

export function spanTouches(span: DaySpan, day: string): boolean {
  return span.first <= day && day <= span.last
}

export function isOneDaySpan(span: DaySpan | null): boolean {
  return span !== null && span.first === span.last
}
