// The focus feature's todo calls: find a todo, read one fresh, make one for a session and take it back.
import { apiClient } from '@/core/api/apiClient'
import { ApiFailure } from '@/core/api/apiError'
import type { ApiEnvelope } from '@/core/api/apiEnvelope'
import { getUserTimezone } from '@/core/time/userTimezone'
import type { Todo } from '@/features/todos/todoTypes'

export interface FocusTodoCreated {
  todo: Todo
  cleanupTicket: string
}

export interface FocusTodoAbandoned {
  deleted: boolean
  reason?: string
}

function dataOf<T>(body: ApiEnvelope<T> | undefined, complete: (data: unknown) => boolean, message: string): T {
  if (body?.success !== true || !complete(body.data)) throw new ApiFailure(message, { status: 200, data: body })
  return body.data as T
}

const isObject = (v: unknown): v is Record<string, unknown> => typeof v === 'object' && v !== null

export const todoFocusApi = {
  search: async (q: string): Promise<Todo[]> => {
    const body = (await apiClient.get<ApiEnvelope<Todo[] | { todos?: Todo[] }>>('/todos/search', { params: { q, status: 'pending,in-progress', limit: 30 } })).data
    // The todo search answers {todos}, as the todo page reads it; a bare list is read too.
    const data = Array.isArray(body?.data) ? body.data : body?.data?.todos
    return dataOf({ ...body, data } as ApiEnvelope<Todo[]>, Array.isArray, '读取待办失败')
  },

  get: async (id: number): Promise<Todo> =>
    dataOf((await apiClient.get<ApiEnvelope<Todo>>(`/todos/${id}`)).data, (d) => isObject(d) && typeof d.id === 'number', '读取待办失败'),

  create: async (title: string, tags: string[]): Promise<FocusTodoCreated> =>
    dataOf(
      (await apiClient.post<ApiEnvelope<FocusTodoCreated>>('/todo-focus', { title, tags, timezone: getUserTimezone() })).data,
      (d) => isObject(d) && isObject(d.todo) && typeof d.todo.id === 'number' && typeof d.cleanupTicket === 'string',
      '待办创建结果不完整，请先检查今天的待办',
    ),

  abandon: async (ticket: { cleanupTicket: string; elapsedMs: number; recordedWorkMs: number }): Promise<FocusTodoAbandoned> =>
    dataOf(
      (await apiClient.post<ApiEnvelope<FocusTodoAbandoned>>('/todo-focus/abandon', ticket)).data,
      (d) => isObject(d) && typeof d.deleted === 'boolean' && (d.reason === undefined || typeof d.reason === 'string'),
      '清理结果未知',
    ),
}
