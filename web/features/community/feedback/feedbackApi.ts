// Private feedback and its conversation with the operators.
import { apiClient } from '@/core/api/apiClient'
import type { ApiEnvelope } from '@/core/api/apiEnvelope'
import { requireSuccess } from '@/core/api/apiError'
import { adminFetch } from '../adminFetch'

export type FeedbackStatus = 'pending' | 'processing' | 'resolved' | 'closed'

export interface Feedback {
  id: number
  content: string
  images?: string[]
  status: FeedbackStatus
  adminReply?: string | null
  repliedAt?: string | null
  createdAt: string
}

export interface FeedbackPage {
  feedbacks: Feedback[]
  pagination: { current: number; pageSize: number; total: number; totalPages: number }
}

export interface ThreadMessage {
  id: number
  senderKind: string
  content: string
  createdAt: string
}

export interface ThreadPage {
  feedback: { content: string }
  messages: ThreadMessage[]
  nextPage: number | null
}

export const FEEDBACK_STATUS_LABELS: Record<FeedbackStatus, string> = {
  pending: '待处理', processing: '处理中', resolved: '已解决', closed: '已关闭',
}

export const feedbackApi = {
  createFeedback: (body: { content: string; images?: string[] }) =>
    apiClient.post<ApiEnvelope<Feedback>>('/feedback', body.images?.length ? body : { content: body.content }).then((r) => r.data),
  listFeedback: (page = 1, limit = 20) => apiClient.get<ApiEnvelope<FeedbackPage>>('/feedback', { params: { page, limit } }).then((r) => r.data),
  deleteFeedback: (id: number) => apiClient.delete<ApiEnvelope>(`/feedback/${encodeURIComponent(id)}`).then((r) => r.data),
}

export interface FeedbackThreadApi {
  list(feedbackId: number, page?: number): Promise<ThreadPage>
  send(feedbackId: number, content: string): Promise<ThreadMessage>
}

export function createFeedbackThreadApi(admin = false): FeedbackThreadApi {
  const path = (id: number) => `${admin ? '/admin' : ''}/feedback/${encodeURIComponent(id)}/thread`
  if (admin) {
    return {
      list: (id, page = 1) => adminFetch<ThreadPage>(path(id), { query: { page } }),
      send: (id, content) => adminFetch<ThreadMessage>(path(id), { method: 'POST', body: { content } }),
    }
  }
  const data = <T>(body: ApiEnvelope<T>) => requireSuccess(body, '操作失败，请重试。').data as T
  return {
    list: (id, page = 1) => apiClient.get<ApiEnvelope<ThreadPage>>(path(id), { params: { page } }).then((r) => data(r.data)),
    send: (id, content) => apiClient.post<ApiEnvelope<ThreadMessage>>(path(id), { content }).then((r) => data(r.data)),
  }
}

/** Older messages go before the shown ones, without any already shown. */
export function prependOlder(shown: readonly ThreadMessage[], older: readonly ThreadMessage[]): ThreadMessage[] {
  const ids = new Set(shown.map((m) => m.id))
  return [...older.filter((m) => !ids.has(m.id)), ...shown]
}
