import { fetchClient } from '@/core/api/fetchClient'
import type { OpenTodo } from './reminderSchedule'

interface TodoLike {
  id?: unknown
  title?: unknown
  status?: unknown
}

/** The day's todos still open; any failure gives none, since a reminder is never worth an error. */
export async function loadOpenTodos(date: string): Promise<OpenTodo[]> {
  try {
    const data = await fetchClient.request<unknown>(`/todos?taskDate=${encodeURIComponent(date)}`)
    if (!Array.isArray(data)) return []
    return (data as TodoLike[])
      .filter((t) => (t?.status === 'pending' || t?.status === 'in-progress') && Number.isInteger(t.id))
      .map((t) => ({ id: t.id as number, title: typeof t.title === 'string' && t.title.trim() ? t.title : '未命名待办' }))
  } catch {
    return []
  }
}
