// The review tab's calls over the console's fetcher. Each resolves to the status and the parsed body,
// so the panel can read `code` and tell a refused answer from a failed request.
import { adminUrl, type AdminEnvelope, type AdminFetcher } from '../adminFetch'

export interface ReviewAnswer<T = unknown> {
  ok: boolean
  body: (AdminEnvelope<T> & { code?: string }) | null
}

async function answerOf<T>(response: Response): Promise<ReviewAnswer<T>> {
  const body = (await response.json().catch(() => null)) as ReviewAnswer<T>['body']
  return { ok: response.ok, body: body && typeof body === 'object' ? body : null }
}

export interface CreatedShare {
  token?: unknown
  expiresAt?: string
  id?: number | string
}

export function createReviewApi(fetcher: AdminFetcher) {
  const call = async <T>(path: string, init?: RequestInit) => answerOf<T>(await fetcher(adminUrl(path), init))
  return {
    review(days: number, snapshotDate: string, signal: AbortSignal) {
      const query = new URLSearchParams({ days: String(days) })
      if (snapshotDate) query.set('snapshotDate', snapshotDate)
      return call(`/admin/business-review?${query}`, { signal })
    },
    shares(beforeId: number | string | undefined, signal: AbortSignal) {
      const query = beforeId === undefined ? '' : `?${new URLSearchParams({ beforeId: String(beforeId) })}`
      return call<unknown[]>(`/admin/business-review/shares${query}`, { signal })
    },
    createShare: (snapshotId: number, days: number) =>
      call<CreatedShare>('/admin/business-review/shares', { method: 'POST', body: JSON.stringify({ snapshotId, days }) }),
    revokeShare: (id: number | string) =>
      call(`/admin/business-review/shares/${encodeURIComponent(String(id))}`, { method: 'DELETE' }),
  }
}

export type ReviewApi = ReturnType<typeof createReviewApi>
