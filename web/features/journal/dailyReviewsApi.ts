// The daily-review endpoints over the fetch-based client: the token is read for each request and a
// day without a review (404) reads as null.
import { fetchClient } from '@/core/api/fetchClient'
import { httpStatus } from '@/core/api/apiError'
import { addDays } from '@/core/time/calendarMath'
import type { LocationSnapshot } from '@/features/capture/location/locationSnapshot'

export interface DailyReview {
  date: string
  content: string
  plainContent?: string
  wordCount?: number
  captureLocation?: LocationSnapshot | null
  createdAt?: string
  updatedAt?: string
  created_at?: string
  updated_at?: string
}

export interface DailyReviewSummary {
  date: string
  excerpt: string
  wordCount: number
  createdAt?: string
  updatedAt?: string
  firstImage: string
}

const FOLLOW_UP_HISTORY = 3

async function getReview(date: string): Promise<DailyReview | null> {
  try {
    return await fetchClient.request<DailyReview>(`/daily-reviews/${date}`)
  } catch (e) {
    if (httpStatus(e) === 404) return null
    throw e
  }
}

const getReviewsInRange = (start: string, end: string) =>
  fetchClient.request<DailyReview[]>(`/daily-reviews/range/${start}/${end}`).then((list) => (Array.isArray(list) ? list : []))

/** Runs of consecutive days, each as [first, last]. */
export function dayRuns(dates: readonly string[]): Array<[string, string]> {
  const sorted = [...new Set(dates)].sort()
  const runs: Array<[string, string]> = []
  for (const date of sorted) {
    const last = runs[runs.length - 1]
    if (last && addDays(last[1], 1) >= date) last[1] = date
    else runs.push([date, date])
  }
  return runs
}

export const dailyReviewsApi = {
  getReview,
  saveReview: (date: string, content: string, captureLocation?: LocationSnapshot | null) =>
    fetchClient.request<DailyReview>(`/daily-reviews/${date}`, {
      method: 'PUT',
      body: captureLocation ? { content, captureLocation } : { content },
    }),
  deleteReview: (date: string) => fetchClient.request<unknown>(`/daily-reviews/${date}`, { method: 'DELETE' }),
  getReviewsInRange,
  getSummariesInRange: (start: string, end: string) =>
    fetchClient.request<DailyReviewSummary[]>(`/daily-reviews/summaries/${start}/${end}`).then((l) => (Array.isArray(l) ? l : [])),
  getStatistics: () => fetchClient.request<unknown>('/daily-reviews/statistics'),
  generateFollowUpQuestion: (date: string, previousQuestions: readonly string[]) =>
    fetchClient.request<{ question: string }>(`/daily-reviews/${date}/follow-up-question`, {
      method: 'POST',
      body: { previousQuestions: previousQuestions.slice(-FOLLOW_UP_HISTORY) },
    }),
  /** Reviews of any set of days: one range request per run of consecutive days, a single GET for a lone day. */
  async getMultipleReviews(dates: readonly string[]): Promise<DailyReview[]> {
    const found: DailyReview[] = []
    for (const [first, last] of dayRuns(dates)) {
      if (first === last) {
        const review = await getReview(first)
        if (review) found.push(review)
      } else found.push(...(await getReviewsInRange(first, last)))
    }
    return found
  },
}
