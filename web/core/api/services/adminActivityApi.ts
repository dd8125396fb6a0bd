import { createAdminApiClient } from '../adminApiClient'
import type { ApiEnvelope } from '../apiEnvelope'

const client = createAdminApiClient()

export const adminActivityApi = {
  getOverview: () => client.get<ApiEnvelope>('/admin/activity/overview').then((r) => r.data),
  getFeatureUsage: (period = 'today') => client.get<ApiEnvelope>('/admin/activity/feature-usage', { params: { period } }).then((r) => r.data),
  getRecent: (limit = 50) => client.get<ApiEnvelope>('/admin/activity/recent', { params: { limit } }).then((r) => r.data),
  getNewUsers: (days = 7) => client.get<ApiEnvelope>('/admin/activity/new-users', { params: { days } }).then((r) => r.data),
  getRetention: () => client.get<ApiEnvelope>('/admin/activity/retention').then((r) => r.data),
  getPreferences: (days = 30) => client.get<ApiEnvelope>('/admin/activity/preferences', { params: { days } }).then((r) => r.data),
}
