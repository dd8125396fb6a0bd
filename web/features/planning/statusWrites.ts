// Status writes of the planning views: the todo page's checkbox fields, naming the day when the todo needs it.
import { needsViewDate } from '@/features/todos/recurrence'
import type { Todo, TodoBody, TodoStatus } from '@/features/todos/todoTypes'

export function completionFields(now: number = Date.now()): TodoBody {
  return { progress: 100, status: 'completed', completedAt: new Date(now).toISOString() }
}

export function toggleDoneBody(todo: Todo, day: string, now: number = Date.now()): TodoBody {
  const body: TodoBody =
    todo.status === 'completed' ? { progress: 0, status: 'pending', completedAt: null } : completionFields(now)
  if (needsViewDate(todo)) body.viewDate = todo.viewDate || day
  return body
}

/** A status chosen from a row's menu: completing stamps the time, leaving completion clears it. */
export function statusBody(todo: Todo, status: TodoStatus, day: string, now: number = Date.now()): TodoBody {
  const body: TodoBody =
    status === 'completed' ? completionFields(now) : { status, ...(todo.status === 'completed' ? { completedAt: null, progress: 0 } : {}) }
  if (needsViewDate(todo)) body.viewDate = todo.viewDate || day
  return body
}
