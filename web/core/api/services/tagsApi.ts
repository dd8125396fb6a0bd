import { apiClient } from '../apiClient'
import type { ApiEnvelope } from '../apiEnvelope'

export const tagsApi = {
  getUserTags: () => apiClient.get<ApiEnvelope>('/records/tags').then((r) => r.data),
}
