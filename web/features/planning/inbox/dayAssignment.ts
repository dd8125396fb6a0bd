// The writes that give an inbox todo a day: 07:00 to 21:00 of the user's wall clock.
import { addDays, getUserTimezone } from '@/core/time'
import { toServiceClock } from '@/features/todos/serviceClock'
import type { TodoBody } from '@/features/todos/todoTypes'
import { mondayOf } from '../week/weekDays'

export type AssignKind = 'today' | 'tomorrow' | 'week' | { date: string }

/** The service form of a wall time with the seconds the inbox writes. */
const serviceTime = (wall: string, zone: string) => `${toServiceClock(wall, zone)}:00`

export function assignmentBodies(kind: AssignKind, today: string, zone: string = getUserTimezone()): { todo: TodoBody; child: TodoBody } {
  const day = kind === 'today' || kind === 'week' ? today : kind === 'tomorrow' ? addDays(today, 1) : kind.date
  const endDay = kind === 'week' ? addDays(mondayOf(today), 6) : day
  return {
    todo: { taskDate: day, plannedStartTime: serviceTime(`${day}T07:00`, zone), plannedEndTime: serviceTime(`${endDay}T21:00`, zone) },
    child: { taskDate: day },
  }
}
