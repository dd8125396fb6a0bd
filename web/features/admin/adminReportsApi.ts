// The report queries' client: the admin client plus one rule, a 401 ends the admin session and
// loads the sign-in page. The error still reaches the caller.
import type { AxiosError, AxiosInstance } from 'axios'
import { createAdminApiClient } from '@/core/api/adminApiClient'
import type { ApiEnvelope } from '@/core/api/apiEnvelope'
import { clearAdminSession } from './adminSession'

export function withSignOutOn401(client: AxiosInstance, leave: () => void): AxiosInstance {
  client.interceptors.response.use(undefined, async (error: AxiosError) => {
    if (error.response?.status === 401) {
      await clearAdminSession()
      leave()
    }
    throw error
  })
  return client
}

const client = withSignOutOn401(createAdminApiClient(), () => window.location.assign('/admin/login'))

export type OverviewPeriod = 'today' | 'week' | 'month' | 'year'

export const adminReportsApi = {
  userGrowthStats: () => client.get<ApiEnvelope>('/admin/user-growth-stats').then(r => r.data),
  todayOverview: (period: OverviewPeriod = 'today', signal?: AbortSignal) =>
    client.get<ApiEnvelope>('/admin/today-overview', { params: { period }, signal }).then(r => r.data),
  partnerMonitor: (signal?: AbortSignal) => client.get<ApiEnvelope>('/admin/partner-monitor', { signal }).then(r => r.data),
  locationDistribution: (month?: string) =>
    client.get<ApiEnvelope>('/admin/location-distribution', { params: month ? { month } : {} }).then(r => r.data),
  locationBaseMap: () => client.get<Blob>('/admin/location-base-map', { responseType: 'blob', timeout: 12_000 }).then(r => r.data),
  // Owner reports and their AI analysis; the analysis may take the model up to two minutes.
  businessReport: () => client.get<ApiEnvelope>('/admin/business-report').then(r => r.data),
  monthlyReport: (month: string) => client.get<ApiEnvelope>('/admin/business-report/monthly', { params: { month } }).then(r => r.data),
  monthlyAnalysis: (month: string) =>
    client.post<ApiEnvelope>('/admin/business-report/monthly-analysis', { month }, { timeout: 120_000 }).then(r => r.data),
}
