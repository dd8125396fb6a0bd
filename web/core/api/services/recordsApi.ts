// Time records. Writes here raise `tags:history-changed` through the main client.
import { apiClient } from '../apiClient'
import type { ApiEnvelope, RecordsPagination } from '../apiEnvelope'
import { getUserTimezone } from '@/core/time/userTimezone'
import { isoToZoneLocal } from '@/core/time/zoneConversion'

/** A time record as the service sends it. */
export interface ApiTimeRecord {
  id: number
  userId?: number
  startTime: string
  endTime: string
  content: string
  tags?: string[]
  hierarchicalTags?: unknown[]
  originalText?: string
  images?: string[]
  rating?: number | null
  todoId?: number | null
  importSource?: string | null
  captureLocation?: unknown
  duration?: number
  createdAt?: string
  updatedAt?: string
}

export interface RecordsPage {
  records: ApiTimeRecord[]
  pagination: RecordsPagination
}

export type RecordsQuery = Record<string, string | number | boolean | undefined>
type RecordBody = Record<string, unknown>

function linkedRecord(r: ApiTimeRecord): ApiTimeRecord {
  return {
    id: r.id, userId: r.userId, startTime: r.startTime, endTime: r.endTime, content: r.content,
    tags: r.tags ?? [], hierarchicalTags: r.hierarchicalTags ?? [], originalText: r.originalText,
    images: r.images ?? [], rating: r.rating, todoId: r.todoId, duration: r.duration,
    createdAt: r.createdAt, updatedAt: r.updatedAt,
  }
}

function countByTodo(records: ApiTimeRecord[]): Record<string, number> {
  const counts: Record<string, number> = {}
  for (const { todoId } of records) {
    if (todoId !== null && todoId !== undefined && String(todoId) !== '') counts[todoId] = (counts[todoId] ?? 0) + 1
  }
  return counts
}

const search = (params: RecordsQuery) => apiClient.get<ApiEnvelope<{ records?: ApiTimeRecord[] }>>('/records/search', { params }).then((r) => r.data)

export const recordsApi = {
  getRecords: (params: RecordsQuery) => apiClient.get<ApiEnvelope<RecordsPage>>('/records', { params }).then((r) => r.data),
  createRecord: (record: RecordBody) => apiClient.post<ApiEnvelope<ApiTimeRecord>>('/records', record).then((r) => r.data),
  createRecords: (body: RecordBody) => apiClient.post<ApiEnvelope>('/records/batch', body).then((r) => r.data),
  updateRecord: (id: number, changes: RecordBody) => apiClient.put<ApiEnvelope<ApiTimeRecord>>(`/records/${id}`, changes).then((r) => r.data),
  deleteRecord: (id: number) => apiClient.delete<ApiEnvelope>(`/records/${id}`).then((r) => r.data),
  /** Record counts per day and the current streak; `streak: false` skips the streak. */
  fetchDayCounts: (start: string, end: string, o: { today: string; tz: string; streak?: boolean }) =>
    apiClient
      .get<ApiEnvelope<{ days?: Record<string, number>; streak?: number }>>('/records/day-counts', {
        params: { start, end, today: o.today, tz: o.tz, ...(o.streak === false ? { streak: '0' } : {}) },
        timeout: 30_000,
      })
      .then((r) => r.data),

  /** Today is the user's today: their zone cuts the days. */
  getTodayRecords: () => {
    const today = isoToZoneLocal(new Date(), getUserTimezone()).slice(0, 10)
    return recordsApi.getRecords({ startDate: today, endDate: today, limit: 100 })
  },

  getRecordsByTodoId: async (todoId: number): Promise<ApiTimeRecord[]> => {
    const body = await search({ todoId, limit: 500 })
    return body?.success && Array.isArray(body.data?.records) ? body.data.records.map(linkedRecord) : []
  },

  /** Records per linked todo id; an empty map whenever the answer cannot be had. */
  getLinkedRecordCounts: async (): Promise<Record<string, number>> => {
    try {
      const body = await search({ hasTodo: 'true', limit: 1000 })
      return body?.success && Array.isArray(body.data?.records) ? countByTodo(body.data.records) : {}
    } catch {
      return {}
    }
  },

  getStatistics: (period = 'all') => apiClient.get<ApiEnvelope>('/records/statistics', { params: { period } }).then((r) => r.data),
}
