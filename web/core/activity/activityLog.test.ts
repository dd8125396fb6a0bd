import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'

const api = vi.hoisted(() => ({ log: vi.fn(), token: 'tok' as string | null }))
vi.mock('@/core/api/services/activityApi', () => ({ activityApi: { log: api.log } }))
vi.mock('@/core/session/tokenStorage', () => ({ getToken: () => api.token }))

import { ActivityType, logActivity, logFeatureUsage, resetActivityLogForTests } from './activityLog'

const flushMicrotasks = () => new Promise((resolve) => setTimeout(resolve, 0))
const calls = () => api.log.mock.calls.map(([type, detail]) => [type, detail])

beforeEach(() => {
  vi.useFakeTimers({ toFake: ['Date'] })
  vi.setSystemTime(new Date('2026-10-20T02:00:00Z'))
  api.log.mockReset().mockResolvedValue({ success: true })
  api.token = 'tok'
  resetActivityLogForTests()
})
afterEach(() => vi.useRealTimers())

describe('logActivity', () => {
  it('sends one view per minute and detail', async () => {
    logActivity(ActivityType.VIEW_ANALYTICS, { tab: 'ov' })
    logActivity(ActivityType.VIEW_ANALYTICS, { tab: 'ov' })
    logActivity(ActivityType.VIEW_ANALYTICS, { tab: 'ov' })
    logActivity(ActivityType.VIEW_ANALYTICS, { tab: 'rh' })
    logActivity(ActivityType.VIEW_TIMELINE)
    logActivity(ActivityType.VIEW_TIMELINE, {})
    vi.setSystemTime(Date.now() + 60_000)
    logActivity(ActivityType.VIEW_ANALYTICS, { tab: 'ov' })
    await flushMicrotasks()
    expect(calls()).toEqual([
      ['view_analytics', { tab: 'ov' }],
      ['view_analytics', { tab: 'rh' }],
      ['view_timeline', undefined],
      ['view_analytics', { tab: 'ov' }],
    ])
  })

  it('sends every activity of the other types', async () => {
    logActivity(ActivityType.LOGIN, { email: 'a@b.c' })
    logActivity(ActivityType.LOGIN, { email: 'a@b.c' })
    logFeatureUsage({ featureKey: 'k', featureName: 'n', action: 'select', actionName: 'a' })
    await flushMicrotasks()
    expect(calls().map(([type]) => type)).toEqual(['login', 'login', 'feature_usage'])
  })

  it('sends nothing while signed out, so no expired session is announced', async () => {
    api.token = null
    logActivity(ActivityType.VIEW_ANALYTICS)
    logFeatureUsage({ featureKey: 'k', featureName: 'n', action: 'select', actionName: 'a' })
    await flushMicrotasks()
    expect(api.log).not.toHaveBeenCalled()
    api.token = 'tok'
    logActivity(ActivityType.VIEW_ANALYTICS)
    await flushMicrotasks()
    expect(api.log).toHaveBeenCalledOnce()
  })

  it('sends in a microtask, not during the call', async () => {
    logActivity(ActivityType.EXPORT_DATA)
    expect(api.log).not.toHaveBeenCalled()
    await flushMicrotasks()
    expect(api.log).toHaveBeenCalledOnce()
  })

  it('swallows a refused request and a failing client', async () => {
    const unhandled = vi.fn()
    process.on('unhandledRejection', unhandled)
    api.log.mockRejectedValueOnce(new Error('401')).mockImplementationOnce(() => {
      throw new Error('no client')
    })
    logActivity(ActivityType.LOGIN)
    logActivity(ActivityType.REGISTER)
    await flushMicrotasks()
    process.off('unhandledRejection', unhandled)
    expect(unhandled).not.toHaveBeenCalled()
  })
})
