// Saving a record linked to a todo that has not started yet starts it.
import { apiClient } from '@/core/api/apiClient'
import type { ApiEnvelope } from '@/core/api/apiEnvelope'
import { requireSuccess } from '@/core/api/apiError'
import { needsViewDate } from '@/features/todos/recurrence'
import type { LinkedTodo } from './homeRecordDrafts'

export interface TodoStart {
  status: 'in-progress'
  progress?: number
  viewDate?: string
}

/** The change that starts a "pending" todo (progress 5 when it had none), or null for any other status. */
export function todoStartChange(todo: LinkedTodo, viewDate: string): TodoStart | null {
  if (todo.status !== 'pending') return null
  const change: TodoStart = { status: 'in-progress' }
  if ((todo.progress ?? 0) === 0) change.progress = 5
  if (needsViewDate(todo)) change.viewDate = viewDate
  return change
}

/** Starts the todo when it is pending; true when a change was sent and taken. */
export async function startLinkedTodo(todo: LinkedTodo, viewDate: string): Promise<boolean> {
  const change = todoStartChange(todo, viewDate)
  if (!change) return false
  const answer = await apiClient.put<ApiEnvelope>(`/todos/${todo.id}`, change)
  requireSuccess(answer.data, '更新待办失败')
  return true
}
