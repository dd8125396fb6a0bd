import { createAdminApiClient } from '../adminApiClient'
import type { ApiEnvelope } from '../apiEnvelope'
import type { Announcement } from './notificationsApi'

const client = createAdminApiClient()
type Draft = Partial<Omit<Announcement, 'id' | 'isRead'>>

export const adminNotificationsApi = {
  getAll: () => client.get<ApiEnvelope>('/admin/notifications').then((r) => r.data),
  create: (data: Draft) => client.post<ApiEnvelope>('/admin/notifications', data).then((r) => r.data),
  update: (id: number, data: Draft) => client.put<ApiEnvelope>(`/admin/notifications/${id}`, data).then((r) => r.data),
  delete: (id: number) => client.delete<ApiEnvelope>(`/admin/notifications/${id}`).then((r) => r.data),
  getBlockStatus: () => client.get<ApiEnvelope>('/admin/notifications/block-status').then((r) => r.data),
  toggleBlock: () => client.post<ApiEnvelope>('/admin/notifications/block-toggle').then((r) => r.data),
}
