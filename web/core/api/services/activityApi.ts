import { apiClient } from '../apiClient'
import type { ApiEnvelope } from '../apiEnvelope'

export const activityApi = {
  log: (activityType: string, detail?: unknown) =>
    apiClient.post<ApiEnvelope>('/activity/log', { activity_type: activityType, activity_detail: detail }).then((r) => r.data),
}
