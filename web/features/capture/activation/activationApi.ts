import { apiClient } from '@/core/api/apiClient'
import type { ApiEnvelope } from '@/core/api/apiEnvelope'
import type { ActivationStatus } from './activationStatus'

export const activationApi = {
  status: () => apiClient.get<ApiEnvelope<ActivationStatus>>('/activation/status').then((r) => r.data),
  mirrorViewed: () => apiClient.post<ApiEnvelope<ActivationStatus>>('/activation/mirror-viewed').then((r) => r.data),
}
