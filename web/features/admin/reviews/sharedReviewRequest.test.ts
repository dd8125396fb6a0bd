import { afterEach, describe, expect, it, vi } from 'vitest'
import { watchExpiry } from './expiryWatch'
import { reviewFixture } from './reviewFixture'
import { acceptSharedReview } from './sharedReviewRequest'

const NOW = Date.parse('2025-03-12T04:00:00Z')
const answer = (over: Record<string, unknown> = {}) => ({ success: true, data: { ...reviewFixture(), expiresAt: '2025-03-13T04:00:00Z', ...over } })

describe('accepting a shared review', () => {
  it.each([
    ['a success that expires later', 200, answer(), true],
    ['a non-2xx status', 404, answer(), false],
    ['success false', 200, { ...answer(), success: false }, false],
    ['no previous period', 200, answer({ previous: undefined }), false],
    ['a period without its cohort figures', 200, answer({ current: { start: '', end: '' } }), false],
    ['an expiry already past', 200, answer({ expiresAt: '2025-03-12T03:59:59Z' }), false],
    ['an expiry of now', 200, answer({ expiresAt: '2025-03-12T04:00:00Z' }), false],
    ['an expiry that is no instant', 200, answer({ expiresAt: 'tomorrow' }), false],
    ['no body', 200, null, false],
  ])('%s', (_name, status, body, accepted) => {
    expect(acceptSharedReview(status, body, NOW) !== null).toBe(accepted)
  })
})

describe('the expiry watch', () => {
  afterEach(() => { vi.useRealTimers() })

  it('fires at the expiry, and a month away waits day by day instead of firing at once', () => {
    vi.useFakeTimers({ now: NOW })
    const expired = vi.fn()
    const month = 30 * 24 * 3600_000
    watchExpiry(NOW + month, expired)
    vi.advanceTimersByTime(month - 1)
    expect(expired).not.toHaveBeenCalled()
    vi.advanceTimersByTime(1)
    expect(expired).toHaveBeenCalledTimes(1)
  })

  it('fires at once for a time already past and never after being stopped', () => {
    vi.useFakeTimers({ now: NOW })
    const past = vi.fn()
    watchExpiry(NOW, past)
    expect(past).toHaveBeenCalledTimes(1)
    const stopped = vi.fn()
    watchExpiry(NOW + 1000, stopped)()
    vi.advanceTimersByTime(5000)
    expect(stopped).not.toHaveBeenCalled()
  })
})
