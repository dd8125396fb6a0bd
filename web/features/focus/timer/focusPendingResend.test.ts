// @vitest-environment happy-dom
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { ref } from 'vue'
import { appendPending, type PendingFocusRecord } from './focusPending'
import type { PendingSenderDeps } from './focusPendingSender'
import { RESEND_INTERVAL_MS, startFocusPendingResend } from './focusPendingResend'
import { requestFocusPendingFlush } from './focusRecordSend'

let accountNow: number | null = 1
vi.mock('./focusRecordSend', async (original) => ({
  ...(await original<typeof import('./focusRecordSend')>()),
  signedInAccountNow: () => accountNow,
}))

const entry = (accountId: number): PendingFocusRecord => ({
  id: crypto.randomUUID(), accountId, content: '专注', startTime: '2026-03-01T01:00:00.000Z', endTime: '2026-03-01T01:30:00.000Z',
  tags: [], todoId: null, importSource: 'focus_timer', addedHours: 0,
})

describe('when kept focus records are resent', () => {
  const locked = vi.fn(async (_name: string, work: () => Promise<void>) => work())
  const deps = (): PendingSenderDeps => ({
    withLock: locked, currentAccountId: () => accountNow, postRecord: async () => ({}), addHours: async () => ({}),
    reloadDay: async () => {}, toast: { success() {}, error() {}, warning() {} },
  })
  let stop = () => {}

  beforeEach(() => {
    vi.useFakeTimers()
    localStorage.clear()
    locked.mockClear()
    accountNow = 1
  })
  afterEach(() => {
    stop()
    vi.useRealTimers()
  })

  it('flushes at start-up and at each sign-in, when back online, and after a saved record', async () => {
    const signedIn = ref<number | null>(1)
    stop = startFocusPendingResend(() => signedIn.value, deps)
    await vi.advanceTimersByTimeAsync(0)
    expect(locked).toHaveBeenCalledTimes(1)
    signedIn.value = null
    await vi.advanceTimersByTimeAsync(0)
    signedIn.value = 2
    await vi.advanceTimersByTimeAsync(0)
    expect(locked).toHaveBeenCalledTimes(2)
    window.dispatchEvent(new Event('online'))
    await vi.advanceTimersByTimeAsync(0)
    requestFocusPendingFlush()
    await vi.advanceTimersByTimeAsync(0)
    expect(locked).toHaveBeenCalledTimes(4)
  })

  it('flushes every 5 minutes only while the signed-in account has entries', async () => {
    stop = startFocusPendingResend(() => 1, deps)
    await vi.advanceTimersByTimeAsync(0)
    locked.mockClear()
    appendPending(entry(2))
    await vi.advanceTimersByTimeAsync(RESEND_INTERVAL_MS)
    expect(locked).not.toHaveBeenCalled()
    appendPending(entry(1))
    await vi.advanceTimersByTimeAsync(RESEND_INTERVAL_MS)
    expect(locked).toHaveBeenCalledTimes(1)
  })

  it('runs one flush at a time and one more for requests meanwhile', async () => {
    let release!: () => void
    locked.mockImplementationOnce(() => new Promise<void>((resolve) => (release = resolve)))
    stop = startFocusPendingResend(() => 1, deps)
    await vi.advanceTimersByTimeAsync(0)
    requestFocusPendingFlush()
    requestFocusPendingFlush()
    expect(locked).toHaveBeenCalledTimes(1)
    release()
    await vi.advanceTimersByTimeAsync(0)
    expect(locked).toHaveBeenCalledTimes(2)
  })
})
