import { apiClient } from '../apiClient'
import type { ApiEnvelope } from '../apiEnvelope'

export type FeedbackStatus = 'pending' | 'processing' | 'resolved' | 'closed'

export interface Feedback {
  id: number
  content: string
  images: string[]
  status: FeedbackStatus | string
  adminReply: string | null
  repliedAt: string | null
  createdAt: string
}

export interface FeedbackPage {
  feedbacks: Feedback[]
  pagination: { current: number; pageSize: number; total: number; totalPages: number }
}

export const feedbackApi = {
  createFeedback: (body: { content: string; images?: string[] }) =>
    apiClient
      .post<ApiEnvelope<Feedback>>('/feedback', body.images?.length ? body : { content: body.content })
      .then((r) => r.data),
  listFeedback: (page = 1, limit = 20) =>
    apiClient.get<ApiEnvelope<FeedbackPage>>('/feedback', { params: { page, limit } }).then((r) => r.data),
  deleteFeedback: (id: number) => apiClient.delete<ApiEnvelope>(`/feedback/${id}`).then((r) => r.data),
}
