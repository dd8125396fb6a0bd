// Texts of a list row: the time label and the estimate.
import '../todoTexts'
import { appI18n } from '@/core/i18n/appI18n'
import { getUserTimezone } from '@/core/time'
import { toUserWall } from '../serviceClock'
import type { Todo } from '../todoTypes'

const clock = (wall: string) => wall.slice(11, 16)
const text = (key: string, values: Record<string, unknown>) => appI18n.global.t(`todo.row.${key}`, values)

/** Completion time, the planned span on one day, or the month, day and time of the planned end. */
export function rowTimeLabel(todo: Todo, needsRescheduling: boolean, zone = getUserTimezone()): string {
  if (todo.status === 'completed' && todo.completedAt) return text('doneAt', { time: clock(toUserWall(todo.completedAt, zone)) })
  if (needsRescheduling) return text('reschedule', {})
  const [start, end] = [toUserWall(todo.plannedStartTime, zone), toUserWall(todo.plannedEndTime, zone)]
  if (start && end && start.slice(0, 10) === end.slice(0, 10)) return `${clock(start)} – ${clock(end)}`
  if (end) return text('dueAt', { month: Number(end.slice(5, 7)), day: Number(end.slice(8, 10)), time: clock(end) })
  return ''
}

export function estimateLabel(hours: number | undefined): string {
  if (!hours || hours <= 0) return ''
  return hours < 1 ? text('estimateMinutes', { count: Math.round(hours * 60) }) : text('estimateHours', { count: hours })
}

/** Worked minutes of the older per-todo stopwatch's segments. */
export function segmentMinutes(todo: Todo): number {
  let ms = 0
  for (const s of todo.timeSegments ?? []) {
    const span = Date.parse(s.end) - Date.parse(s.start)
    if (span > 0) ms += span
  }
  return Math.round(ms / 60_000)
}
