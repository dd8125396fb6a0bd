// The analytics endpoints; `tz` is always the user's zone, the one that cuts the page's days.
import { apiClient } from '@/core/api/apiClient'
import { getUserTimezone } from '@/core/time/userTimezone'
import type { AnalyticsSummary, TagTrend } from './analyticsTypes'

const LONG = { timeout: 60_000 }

/** An answer's `data`, or the whole body when it has none. */
function dataOf<T>(body: unknown): T {
  const inner = (body as { data?: unknown } | null)?.data
  return (inner === undefined ? body : inner) as T
}

export const analyticsApi = {
  fetchAnalyticsSummary: (start: string, end: string, today: string) =>
    apiClient
      .get('/analytics/summary', { params: { start, end, today, tz: getUserTimezone() }, ...LONG })
      .then((r) => dataOf<AnalyticsSummary>(r.data)),
  fetchTagTrend: (path: string, weeks = 12) =>
    apiClient
      .get('/analytics/tag-trend', { params: { path, weeks, tz: getUserTimezone() }, ...LONG })
      .then((r) => dataOf<TagTrend>(r.data)),
}
