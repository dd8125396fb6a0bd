// @vitest-environment happy-dom
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { effectScope } from 'vue'
import { setUserZoneSource } from '@/core/time/userTimezone'
import { useZoneToday } from './useZoneToday'

beforeEach(() => setUserZoneSource(() => ({ settings: { timezone: 'Asia/Shanghai' } })))
afterEach(() => {
  setUserZoneSource(null)
  vi.useRealTimers()
})

describe('today in the user zone', () => {
  it('moves past midnight on its own and when asked', () => {
    vi.useFakeTimers({ now: new Date('2026-03-10T23:59:00+08:00') })
    const scope = effectScope()
    const clock = scope.run(() => useZoneToday())!
    expect(clock.today.value).toBe('2026-03-10')
    vi.advanceTimersByTime(60_000)
    expect(clock.today.value).toBe('2026-03-11')

    vi.setSystemTime(new Date('2026-03-12T00:00:05+08:00'))
    clock.refresh()
    expect(clock.today.value).toBe('2026-03-12')
    scope.stop()
    expect(vi.getTimerCount()).toBe(0)
  })
})
