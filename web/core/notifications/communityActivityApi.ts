// The one community call the bell needs. The community feature's own client answers the same way
// (the envelope's `data`, a failure carrying the envelope with its `code`).
import { apiClient } from '@/core/api/apiClient'
import type { ApiEnvelope } from '@/core/api/apiEnvelope'
import { requireSuccess } from '@/core/api/apiError'

export interface CommunityActivity {
  cursor?: unknown
  counts?: { messages?: unknown }
}

export const communityActivityApi = {
  activity: (params: Record<string, string>) =>
    apiClient
      .get<ApiEnvelope<CommunityActivity>>('/community/activity', { params })
      .then((r) => requireSuccess(r.data, '').data ?? {}),
}
