import { apiClient } from '../apiClient'
import type { ApiEnvelope } from '../apiEnvelope'

type Body = Record<string, unknown>

export const quickButtonsApi = {
  getButtons: () => apiClient.get<ApiEnvelope>('/quick-buttons').then((r) => r.data),
  createButton: (data: Body) => apiClient.post<ApiEnvelope>('/quick-buttons', data).then((r) => r.data),
  updateButton: (id: number, data: Body) => apiClient.put<ApiEnvelope>(`/quick-buttons/${id}`, data).then((r) => r.data),
  deleteButton: (id: number) => apiClient.delete<ApiEnvelope>(`/quick-buttons/${id}`).then((r) => r.data),
  createRecordFromButton: (id: number, date: string) => apiClient.post<ApiEnvelope>(`/quick-buttons/${id}/record`, { date }).then((r) => r.data),
}
