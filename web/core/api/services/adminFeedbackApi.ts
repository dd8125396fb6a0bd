import { createAdminApiClient } from '../adminApiClient'
import type { ApiEnvelope } from '../apiEnvelope'

const client = createAdminApiClient()

export interface FeedbackStats {
  total: number
  pending: number
  processing: number
  resolved: number
  closed: number
  recentWeek: number
  replied: number
  unreplied: number
  unread: number
}

export const adminFeedbackApi = {
  getStats: () => client.get<ApiEnvelope<{ stats: FeedbackStats }>>('/admin/feedback/stats').then((r) => r.data),
}
