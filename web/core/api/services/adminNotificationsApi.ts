import { createAdminApiClient } from '../adminApiClient'
import type { ApiEnvelope } from '../apiEnvelope'
import type { Announcement } from './notificationsApi'

const client = createAdminApiClient()

export type AnnouncementDraft = Omit<Announcement, 'id' | 'isRead'>

export const adminNotificationsApi = {
  getAll: () => client.get<ApiEnvelope<Announcement[]>>('/admin/notifications').then((r) => r.data),
  create: (data: AnnouncementDraft) => client.post<ApiEnvelope>('/admin/notifications', data).then((r) => r.data),
  update: (id: number, data: AnnouncementDraft | Pick<Announcement, 'isActive'>) =>
    client.put<ApiEnvelope>(`/admin/notifications/${encodeURIComponent(id)}`, data).then((r) => r.data),
  delete: (id: number) => client.delete<ApiEnvelope>(`/admin/notifications/${encodeURIComponent(id)}`).then((r) => r.data),
  getBlockStatus: () => client.get<ApiEnvelope<{ blocked: boolean }>>('/admin/notifications/block-status').then((r) => r.data),
  toggleBlock: () => client.post<ApiEnvelope<{ blocked: boolean }>>('/admin/notifications/block-toggle').then((r) => r.data),
}
