// The write a card dropped on another day sends: same wall times and whole-day span, on the new day.
import { addDays, getUserTimezone, isoToZoneLocal } from '@/core/time'
import { parseDate } from '@/core/time/wallClock'
import { isRecurringAnyWay } from '@/features/todos/recurrence'
import { toServiceClock } from '@/features/todos/serviceClock'
import type { Todo, TodoBody } from '@/features/todos/todoTypes'
import { mondayIndex } from './weekDays'

/** The day a card sits on: its planned start's date in the user's zone, else its `taskDate`. */
export function currentDay(todo: Todo, zone: string = getUserTimezone()): string | null {
  if (todo.plannedStartTime && todo.plannedEndTime) {
    const start = isoToZoneLocal(todo.plannedStartTime, zone)
    if (start) return start.slice(0, 10)
  }
  return todo.taskDate ?? null
}

/** Board span indexes moved so that the first lands on the target's weekday, clamped and unique. */
export function shiftWeekDays(weekDays: readonly number[], target: string): number[] {
  const valid = weekDays.filter((d) => Number.isInteger(d) && d >= 0 && d <= 6)
  if (valid.length === 0) return []
  const delta = mondayIndex(target) - Math.min(...valid)
  return [...new Set(valid.map((d) => Math.min(6, Math.max(0, d + delta))))].sort((a, b) => a - b)
}

/** The update for a drop, or null when the drop does nothing. */
export function dropBody(todo: Todo, target: string, zone: string = getUserTimezone()): TodoBody | null {
  if (isRecurringAnyWay(todo) || todo.status === 'completed' || todo.status === 'cancelled') return null
  if (currentDay(todo, zone) === target) return null
  const body: TodoBody = { taskDate: target }
  const start = todo.plannedStartTime ? isoToZoneLocal(todo.plannedStartTime, zone) : ''
  const end = todo.plannedEndTime ? isoToZoneLocal(todo.plannedEndTime, zone) : ''
  if (start && end) {
    const days = Math.round((parseDate(end.slice(0, 10)) - parseDate(start.slice(0, 10))) / 86_400_000)
    body.plannedStartTime = toServiceClock(`${target}T${start.slice(11, 16)}`, zone)
    body.plannedEndTime = toServiceClock(`${addDays(target, days)}T${end.slice(11, 16)}`, zone)
  }
  if (todo.weekDays && todo.weekDays.length > 0) body.weekDays = shiftWeekDays(todo.weekDays, target)
  return body
}
