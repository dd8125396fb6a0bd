// The weekly-journal endpoints over the fetch-based client: a week the service has never stored
// reads as null; failures carry the service's `code` ("LOCKED", "INSUFFICIENT_DATA").
import { fetchClient } from '@/core/api/fetchClient'
import { httpStatus } from '@/core/api/apiError'

export interface WeekFacts {
  recordDurationMin: number
  todoCompleted: number
  todoTotal: number
  diaryCoverDays: number
  wordCount: number
}

export type JournalStatus = 'draft' | 'published'

export interface WeeklyJournal {
  weekStart: string
  theme: string
  content: string
  vows: string[]
  score: number | null
  aiDraft: string
  status: JournalStatus
  createdAt?: string
  updatedAt?: string
  publishedAt?: string | null
  factSnapshot?: WeekFacts | null
}

export interface WeeklyJournalListItem {
  weekStart: string
  theme: string
  status: JournalStatus
  wordCount: number
  excerpt: string
  vowsFilled: number
  score: number | null
  updatedAt?: string
  publishedAt?: string | null
}

export interface JournalFields {
  content: string
  theme: string
  vows: string[]
  score: number | null
  aiDraft: string
}

/** The `code` a failed call carries, when the service sent one. */
export function errorCode(error: unknown): string | undefined {
  const data = (error as { response?: { data?: { code?: unknown } } } | null)?.response?.data
  return typeof data?.code === 'string' ? data.code : undefined
}

const body = (fields: JournalFields): JournalFields => ({ ...fields, vows: fields.vows.filter((v) => v.trim() !== '') })

export const weeklyJournalsApi = {
  async getJournal(weekStart: string): Promise<WeeklyJournal | null> {
    try {
      return await fetchClient.request<WeeklyJournal>(`/weekly-journals/${weekStart}`)
    } catch (e) {
      if (httpStatus(e) === 404) return null
      throw e
    }
  },
  listJournals: () =>
    fetchClient.request<WeeklyJournalListItem[]>('/weekly-journals').then((list) => (Array.isArray(list) ? list : [])),
  getFacts: (weekStart: string) => fetchClient.request<WeekFacts>(`/weekly-journals/${weekStart}/facts`),
  saveDraft: (weekStart: string, fields: JournalFields) =>
    fetchClient.request<WeeklyJournal>(`/weekly-journals/${weekStart}`, { method: 'PUT', body: body(fields) }),
  publish: (weekStart: string, fields: JournalFields) =>
    fetchClient.request<WeeklyJournal>(`/weekly-journals/${weekStart}/publish`, { method: 'POST', body: body(fields) }),
  unlock: (weekStart: string) =>
    fetchClient.request<WeeklyJournal>(`/weekly-journals/${weekStart}/unlock`, { method: 'POST' }),
  remove: (weekStart: string) => fetchClient.request<unknown>(`/weekly-journals/${weekStart}`, { method: 'DELETE' }),
  getAiDraft: (weekStart: string) =>
    fetchClient
      .request<{ draft?: unknown }>(`/ai/weekly-journal-draft?weekStart=${encodeURIComponent(weekStart)}`)
      .then((d) => (typeof d?.draft === 'string' ? d.draft : '')),
}
