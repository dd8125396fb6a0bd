// The day-theme endpoints answer their objects without the envelope.
import { apiClient } from '../apiClient'

export interface DayTheme {
  date: string
  theme: string
  is_ai_generated: boolean
  level: number | null
}

export type DayThemeFields = Omit<DayTheme, 'date'>

export interface GeneratedDayTheme {
  theme?: string
  suggestion?: string
}

export const dayThemesApi = {
  getTheme: (date: string) => apiClient.get<DayTheme>(`/day-themes/${date}`).then((r) => r.data),
  getThemeRange: (start: string, end: string) => apiClient.get<Record<string, DayThemeFields>>(`/day-themes/range/${start}/${end}`).then((r) => r.data),
  setTheme: (date: string, theme: string, isAiGenerated = false, level: number | null = null) =>
    apiClient.put<DayThemeFields>(`/day-themes/${date}`, { theme, is_ai_generated: isAiGenerated, level }).then((r) => r.data),
  deleteTheme: (date: string) => apiClient.delete(`/day-themes/${date}`).then(() => undefined),
  generateAITheme: (date: string, content = '') => apiClient.post<GeneratedDayTheme>(`/day-themes/${date}/generate-ai`, { content }).then((r) => r.data),
}
