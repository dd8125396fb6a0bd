// How the task drawer turns the panel's changes into writes.
import { isRecurringAnyWay, isRecurringSeries } from '../recurrence'
import type { Todo, TodoBody } from '../todoTypes'

export interface DrawerSavePlan {
  /** End the series on this day first. */
  endRecurrenceOn: string | null
  /** Then this update, when anything is left. */
  changes: TodoBody | null
}

const RECURRENCE_FIELDS = ['isRecurring', 'repeatDays', 'repeatType', 'repeatEndDate'] as const

export function drawerSavePlan(todo: Todo, input: TodoBody, today: string): DrawerSavePlan {
  const dayOf = todo.viewDate ?? todo.taskDate ?? today
  const changes: TodoBody = { ...input }
  if (isRecurringAnyWay(todo) && changes.taskDate === todo.taskDate) delete changes.taskDate
  if (isRecurringSeries(todo) && changes.isRecurring === false) {
    for (const field of RECURRENCE_FIELDS) delete changes[field]
    if ('status' in changes) changes.viewDate = dayOf
    return { endRecurrenceOn: dayOf, changes: Object.keys(changes).length ? changes : null }
  }
  if ('status' in changes && (todo.viewDate || todo.taskDate || isRecurringSeries(todo))) changes.viewDate = dayOf
  return { endRecurrenceOn: null, changes }
}
