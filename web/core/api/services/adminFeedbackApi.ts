import { createAdminApiClient } from '../adminApiClient'
import type { ApiEnvelope } from '../apiEnvelope'

const client = createAdminApiClient()

export type AdminFeedbackStatus = 'pending' | 'processing' | 'resolved' | 'closed'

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

export interface AdminFeedbackItem {
  id: number
  content: string
  images?: string[]
  status: AdminFeedbackStatus
  createdAt: string
  isRead?: boolean
  user?: { id: number; email?: string; nickname?: string; avatar?: string }
}

export interface AdminFeedbackPage {
  feedbacks: AdminFeedbackItem[]
  pagination: { current: number; pageSize: number; total: number; totalPages: number }
}

export interface AdminFeedbackQuery {
  page?: number
  limit?: number
  status?: AdminFeedbackStatus | ''
  search?: string
}

const at = (id: number) => `/admin/feedback/${encodeURIComponent(id)}`

export const adminFeedbackApi = {
  getStats: () => client.get<ApiEnvelope<{ stats: FeedbackStats }>>('/admin/feedback/stats').then((r) => r.data),
  list: ({ page = 1, limit = 20, status = '', search = '' }: AdminFeedbackQuery = {}) =>
    client.get<ApiEnvelope<AdminFeedbackPage>>('/admin/feedback', { params: { page, limit, status, search } }).then((r) => r.data),
  get: (id: number) => client.get<ApiEnvelope<{ feedback: AdminFeedbackItem }>>(at(id)).then((r) => r.data),
  updateStatus: (id: number, status: AdminFeedbackStatus) => client.put<ApiEnvelope>(`${at(id)}/status`, { status }).then((r) => r.data),
  remove: (id: number) => client.delete<ApiEnvelope>(at(id)).then((r) => r.data),
}
