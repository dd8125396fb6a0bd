import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { effectScope } from 'vue'
import { countdownText, useServiceAccountBinding } from './useServiceAccountBinding'

vi.mock('@/core/notifications/NotificationManager', () => ({
  NotificationManager: { showSuccess: vi.fn(), showError: vi.fn(), showWarning: vi.fn() },
}))

const unbound = { success: true, data: { bound: false, openidMp: null, boundAt: null } }

function fakeApi(expireSeconds: number) {
  return {
    generateBindCode: vi.fn(async () => ({ success: true, data: { qrcodeUrl: 'data:image/png;base64,AA', expireSeconds } })),
    bindingStatus: vi.fn(async () => unbound),
    bindingInfo: vi.fn(async () => unbound),
    unbind: vi.fn(async () => ({ success: true })),
  }
}

function start(api: ReturnType<typeof fakeApi>) {
  const scope = effectScope()
  const binding = scope.run(() => useServiceAccountBinding(api as never))!
  return { scope, binding }
}

beforeEach(() => {
  vi.useFakeTimers()
})
afterEach(() => {
  vi.useRealTimers()
})

describe('the service-account binding code', () => {
  it.each([[300, '5分0秒'], [61, '1分1秒'], [9, '0分9秒']])('shows %i s as %s', (s, text) => {
    expect(countdownText(s)).toBe(text)
  })

  it('expires after expireSeconds without a bound answer and then polls no more', async () => {
    const api = fakeApi(300)
    const { binding } = start(api)
    await binding.generate()
    expect(countdownText(binding.remaining.value)).toBe('5分0秒')
    await vi.advanceTimersByTimeAsync(300_000)
    expect(binding.qrcodeUrl.value).toBe('')
    const polls = api.bindingStatus.mock.calls.length
    expect(polls).toBeGreaterThanOrEqual(149)
    await vi.advanceTimersByTimeAsync(10_000)
    expect(api.bindingStatus.mock.calls.length).toBe(polls)
  })

  it('stops both timers once the status says bound', async () => {
    const api = fakeApi(600)
    const { binding } = start(api)
    await binding.generate()
    api.bindingStatus.mockResolvedValue({ success: true, data: { bound: true, openidMp: 'mp-1', boundAt: '2026-12-19T08:00:00Z' } } as never)
    await vi.advanceTimersByTimeAsync(2000)
    expect(binding.success.value).toBe('✅ 微信服务号绑定成功！')
    expect(binding.binding.value.bound).toBe(true)
    expect(vi.getTimerCount()).toBe(0)
  })

  it.each(['cancel', 'unmount'])('stops both timers on %s', async (how) => {
    const { scope, binding } = start(fakeApi(600))
    await binding.generate()
    if (how === 'cancel') binding.cancel()
    else scope.stop()
    expect(vi.getTimerCount()).toBe(0)
  })
})
