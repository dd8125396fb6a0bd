// What the todo page adds to and takes from a day's list, with every date read in the user's zone.
import { buildScheduleSlots, getUserTimezone, type PlannedTimes, type ScheduleSlot, type SlotBlock } from '@/core/time'
import { isRecurringAnyWay } from './recurrence'
import { toUserWall } from './serviceClock'
import type { Todo } from './todoTypes'

const DATE_RE = /^\d{4}-\d{2}-\d{2}$/

/** The date of a planned time in the user's zone ("" when none or unreadable). */
export function plannedDate(value: string | null | undefined, zone: string = getUserTimezone()): string {
  return toUserWall(value, zone).slice(0, 10)
}

/**
 * Todos of the whole list whose planned span covers the viewed day and that the day list lacks: a todo from
 * 22:00 to 02:00 shows on both days. A todo without a day is never merged.
 */
export function multiDayTodos(dayList: readonly Todo[], all: readonly Todo[], day: string, zone: string = getUserTimezone()): Todo[] {
  const held = new Set(dayList.map((t) => t.id))
  return all.filter((t) => {
    if (held.has(t.id) || !t.taskDate || !DATE_RE.test(t.taskDate) || t.taskDate > day) return false
    if (!t.plannedStartTime || !t.plannedEndTime) return false
    const [start, end] = [plannedDate(t.plannedStartTime, zone), plannedDate(t.plannedEndTime, zone)]
    return start !== '' && end !== '' && start <= day && end >= day
  })
}

/** On today, open todos that start on a later day are left out of the open groups. */
export function startsAfter(todo: Todo, day: string, zone: string = getUserTimezone()): boolean {
  const start = plannedDate(todo.plannedStartTime, zone)
  return start !== '' && start > day
}

/** The day a todo is due: its planned end's date in the user's zone, else its day. */
export function dueDay(todo: Todo, zone: string = getUserTimezone()): string {
  return plannedDate(todo.plannedEndTime, zone) || (todo.taskDate ?? '')
}

const isOpen = (t: Todo) => t.status === 'pending' || t.status === 'in-progress'

/** Open, non-recurring todos due before today, grouped so that a sub-task of an overdue parent goes with it. */
export function overdueGroups(all: readonly Todo[], today: string, zone: string = getUserTimezone()): Todo[] {
  const overdue = all.filter(
    (t) =>
      typeof t.id === 'number' &&
      isOpen(t) &&
      !isRecurringAnyWay(t) &&
      !!t.taskDate &&
      DATE_RE.test(t.taskDate) &&
      t.taskDate < today &&
      dueDay(t, zone) < today,
  )
  const ids = new Set(overdue.map((t) => t.id))
  return overdue.filter((t) => !(t.parentId && ids.has(t.parentId)))
}

/** Slots that lie wholly on one day before today. */
function isPastOneDay(slot: ScheduleSlot, today: string): boolean {
  return slot.start.slice(0, 10) === slot.end.slice(0, 10) && slot.end.slice(0, 10) < today
}

/**
 * An open todo viewed on today or later whose every slot lay on one past day: it needs a new time.
 * Those past slots are also left out of the times shown.
 */
export function needsRescheduling(todo: Todo, blocks: readonly SlotBlock[], viewed: string, today: string, zone: string = getUserTimezone()): boolean {
  if ((todo.status !== 'pending' && todo.status !== 'in-progress') || isRecurringAnyWay(todo) || viewed < today) return false
  const slots = buildScheduleSlots(plannedOf(todo), blocks, zone, viewed)
  return slots.length > 0 && slots.every((slot) => isPastOneDay(slot, today))
}

/** The slots a row shows: none for recurring todos; past one-day slots dropped for a todo needing a new time. */
export function shownSlots(todo: Todo, blocks: readonly SlotBlock[], viewed: string, today: string, zone: string = getUserTimezone()): ScheduleSlot[] {
  if (isRecurringAnyWay(todo) || blocks.length === 0) return []
  const slots = buildScheduleSlots(plannedOf(todo), blocks, zone, viewed)
  return needsRescheduling(todo, blocks, viewed, today, zone) ? slots.filter((s) => !isPastOneDay(s, today)) : slots
}

function plannedOf(todo: Todo): PlannedTimes {
  return { plannedStartTime: todo.plannedStartTime ?? '', plannedEndTime: todo.plannedEndTime ?? '' }
}
