// What the widget reads for the day. A failed read answers null, so the widget keeps what it showed.
import { recordsApi } from '@/core/api/services/recordsApi'
import { getUserTimezone } from '@/core/time/userTimezone'
import { isoToZoneLocal } from '@/core/time/zoneConversion'
import { defaultTodoHttp, queryOf, type TodoHttp } from '@/features/todos/todoHttp'
import type { WidgetRecord } from './widgetSummary'

export interface WidgetTodo {
  id?: number
  title: string
}

/** Today in the user's zone, as on the home page: "YYYY-MM-DD". */
export function widgetDay(now: Date = new Date()): string {
  return isoToZoneLocal(now, getUserTimezone()).slice(0, 10)
}

export async function todayRecords(day: string): Promise<WidgetRecord[] | null> {
  try {
    const body = await recordsApi.getRecords({ startDate: day, endDate: day, limit: 100 })
    if (body?.success !== true) return null
    const data: unknown = body.data
    if (Array.isArray(data)) return data as WidgetRecord[]
    const records = (data as { records?: unknown } | null)?.records
    return Array.isArray(records) ? (records as WidgetRecord[]) : []
  } catch {
    return null
  }
}

export async function pendingTodos(day: string, http: TodoHttp = defaultTodoHttp): Promise<WidgetTodo[] | null> {
  try {
    const data = await http.request<unknown>(`/todos${queryOf({ taskDate: day, status: 'pending', limit: '20' })}`)
    const list = Array.isArray(data) ? data : (data as { todos?: unknown } | null)?.todos
    return Array.isArray(list) ? (list as WidgetTodo[]) : []
  } catch {
    return null
  }
}
