import { apiClient } from '../apiClient'
import type { ApiEnvelope } from '../apiEnvelope'

export interface Announcement {
  id: number
  title: string
  content: string
  publisherName: string
  publishedAt: string
  isActive: boolean
  isRead?: boolean
}

export const notificationsApi = {
  getAll: () => apiClient.get<ApiEnvelope<{ notifications: Announcement[] }>>('/notifications').then((r) => r.data),
  markRead: (id: number) => apiClient.post<ApiEnvelope>(`/notifications/${id}/read`).then((r) => r.data),
}
