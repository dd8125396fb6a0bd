// The shared page's one request: the token in its header and nothing else of this browser's,
// neither cookies nor a referrer nor a cached answer.
import { apiEnvironment } from '@/core/api/apiEnvironment'
import { asReview, type BusinessReview } from './reviewTypes'

export const SHARE_TOKEN_HEADER = 'X-Business-Review-Token'

/** The review of an answer, only when it is a success that has not yet expired at `now`. */
export function acceptSharedReview(status: number, body: unknown, now: number): BusinessReview | null {
  const b = body as { success?: unknown; data?: unknown } | null
  if (status < 200 || status > 299 || !b || b.success !== true) return null
  const review = asReview(b.data)
  const expires = typeof review?.expiresAt === 'string' ? Date.parse(review.expiresAt) : NaN
  return review && Number.isFinite(expires) && expires > now ? review : null
}

export async function fetchSharedReview(token: string, signal: AbortSignal): Promise<BusinessReview | null> {
  const response = await fetch(`${apiEnvironment.getCurrentApiUrl()}/business-review/share`, {
    method: 'GET',
    headers: { [SHARE_TOKEN_HEADER]: token },
    credentials: 'omit',
    cache: 'no-store',
    referrerPolicy: 'no-referrer',
    signal,
  })
  const body: unknown = await response.json().catch(() => null)
  return acceptSharedReview(response.status, body, Date.now())
}
