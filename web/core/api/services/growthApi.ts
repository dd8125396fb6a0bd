import { apiClient } from '../apiClient'
import type { ApiEnvelope } from '../apiEnvelope'

export const growthApi = {
  getOverview: () => apiClient.get<ApiEnvelope>('/growth/overview').then((r) => r.data),
  claim: (id: number | string) => apiClient.post<ApiEnvelope>(`/growth/claim/${id}`).then((r) => r.data),
  toggle: (enabled: boolean) => apiClient.post<ApiEnvelope>('/growth/toggle', { enabled }).then((r) => r.data),
  sync: () => apiClient.post<ApiEnvelope>('/growth/sync').then((r) => r.data),
}
