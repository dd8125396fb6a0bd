// The timeline's own calls: the record search and the plan-against-actual analysis.
import { apiClient } from '@/core/api/apiClient'
import type { ApiEnvelope } from '@/core/api/apiEnvelope'
import type { ApiTimeRecord } from '@/core/api/services/recordsApi'

export interface SearchQuery {
  dateFrom: string
  dateTo: string
  tags?: string
}

export interface ComparisonRequest {
  viewType: 'day' | 'week'
  dateLabel: string
  actualRecords: Array<{ start_time: string; end_time: string; content: string; tags: string[] }>
  plannedTodos: Array<{ title: string; plannedStartTime: string | null; plannedEndTime: string | null; tags: string[]; tag: string | null }>
}

export const COMPARISON_TIMEOUT_MS = 90_000

export const timelineApi = {
  search: (q: SearchQuery) =>
    apiClient
      .get<ApiEnvelope<{ records?: ApiTimeRecord[] }>>('/records/search', { params: { ...q, limit: 2000 } })
      .then((r) => r.data),
  tags: () => apiClient.get<ApiEnvelope<{ all?: string[] }>>('/records/tags').then((r) => r.data),
  compare: (body: ComparisonRequest) =>
    apiClient
      .post<ApiEnvelope<{ analysis?: string }>>('/ai/calendar-comparison', body, { timeout: COMPARISON_TIMEOUT_MS })
      .then((r) => r.data),
}
