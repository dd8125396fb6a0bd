// What a planning list row shows besides the todo's own fields: its planned-time badge, its sort time and
// the days it can be postponed to. Times are read in the user's zone.
import { addDays } from '@/core/time/calendarMath'
import { isoToZoneLocal } from '@/core/time'
import { nextMonday } from '@/features/todos/page/todoWeek'
import type { Todo, TodoStatus } from '@/features/todos/todoTypes'

/** The default working day needs no badge. */
const PLAIN_DAY = ['09:00', '18:00']

/** The statuses a row's menu offers, with their text keys. */
export const ROW_STATUSES: ReadonlyArray<{ status: TodoStatus; key: string }> = [
  { status: 'pending', key: 'pending' },
  { status: 'in-progress', key: 'inProgress' },
  { status: 'completed', key: 'completed' },
  { status: 'cancelled', key: 'cancelled' },
]

export function plannedBadge(todo: Pick<Todo, 'plannedStartTime' | 'plannedEndTime'>, zone: string): string {
  if (!todo.plannedStartTime || !todo.plannedEndTime) return ''
  const start = isoToZoneLocal(todo.plannedStartTime, zone).slice(11, 16)
  const end = isoToZoneLocal(todo.plannedEndTime, zone).slice(11, 16)
  return start === PLAIN_DAY[0] && end === PLAIN_DAY[1] ? '' : `${start}–${end}`
}

/** Today's time as hours and minutes, another day's as month-day. */
export function sortTimeText(value: string | null | undefined, today: string, zone: string): string {
  if (!value) return ''
  const wall = isoToZoneLocal(value, zone)
  return wall.slice(0, 10) === today ? wall.slice(11, 16) : wall.slice(5, 10)
}

/** The days a dated row can be postponed to, each with its text key, leaving out the row's own day. */
export function postponeChoices(taskDate: string | null | undefined, today: string): Array<{ key: string; day: string }> {
  if (!taskDate) return []
  return [
    { key: 'today', day: today },
    { key: 'tomorrow', day: addDays(today, 1) },
    { key: 'dayAfter', day: addDays(today, 2) },
    { key: 'nextMonday', day: nextMonday(today) },
  ].filter((c) => c.day !== taskDate)
}
