// Unlike the other services these resolve with the whole HTTP response; the envelope is its body.
import { apiClient } from '../apiClient'
import type { ApiEnvelope } from '../apiEnvelope'

export interface ReviewTemplate {
  id: number
  name: string
  content: string
}

type Draft = Partial<Omit<ReviewTemplate, 'id'>>

export const reviewTemplatesApi = {
  getAll: () => apiClient.get<ApiEnvelope<ReviewTemplate[]>>('/review-templates'),
  create: (data: Draft) => apiClient.post<ApiEnvelope<ReviewTemplate>>('/review-templates', data),
  update: (id: number, data: Draft) => apiClient.put<ApiEnvelope<ReviewTemplate>>(`/review-templates/${id}`, data),
  remove: (id: number) => apiClient.delete<ApiEnvelope>(`/review-templates/${id}`),
}
