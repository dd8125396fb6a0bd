import { apiClient } from '../apiClient'
import type { ApiEnvelope } from '../apiEnvelope'

const MINUTE = { timeout: 60_000 }

export const aiApi = {
  generateTagCoach: (profile: unknown) => apiClient.post<ApiEnvelope>('/ai/tag-coach', { profile }, { timeout: 180_000 }).then((r) => r.data),
  getTagCoachReports: (limit = 12) => apiClient.get<ApiEnvelope>('/ai/tag-coach/reports', { params: { limit } }).then((r) => r.data),
  getTagCoachReport: (id: number) => apiClient.get<ApiEnvelope>(`/ai/tag-coach/reports/${id}`).then((r) => r.data),
  generateDailySummary: (date: string, records: unknown[]) =>
    apiClient.post<ApiEnvelope>('/ai/generate-daily-summary', { date, records }, MINUTE).then((r) => r.data),
  organizeVoiceReview: (data: unknown) => apiClient.post<ApiEnvelope>('/ai/organize-voice-review', data, MINUTE).then((r) => r.data),
  generateWeeklyReport: (weekStart: string) => apiClient.get<ApiEnvelope>('/ai/weekly-report', { params: { weekStart }, ...MINUTE }).then((r) => r.data),
}
