import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { POLL_EVERY_MS, SINGLE_FIRST_READ_MS, createEmailJobPoller } from './emailJobPoller'

const running = { success: true, status: 'running', total: 1, sent: 0, failed: 0, errors: [] }
const failedDone = { success: true, status: 'done', total: 1, sent: 0, failed: 1, errors: [{ email: 'a@b.c', error: '收件地址不存在' }] }

beforeEach(() => vi.useFakeTimers())
afterEach(() => vi.useRealTimers())

describe('following an e-mail job', () => {
  it('reads a single send first at 1.5 s, then every 2 s until it is done', async () => {
    const read = vi.fn().mockResolvedValueOnce(running).mockRejectedValueOnce(new Error('offline')).mockResolvedValueOnce(failedDone)
    const onDone = vi.fn()
    const onStatus = vi.fn()
    createEmailJobPoller(read).follow({ jobId: 'j1', firstDelayMs: SINGLE_FIRST_READ_MS, onStatus, onDone })
    await vi.advanceTimersByTimeAsync(SINGLE_FIRST_READ_MS - 1)
    expect(read).not.toHaveBeenCalled()
    await vi.advanceTimersByTimeAsync(1)
    expect(read).toHaveBeenCalledTimes(1)
    expect(onDone).not.toHaveBeenCalled()
    // A failed read is ignored and the next one still comes.
    await vi.advanceTimersByTimeAsync(POLL_EVERY_MS * 2)
    expect(read).toHaveBeenCalledTimes(3)
    expect(onDone).toHaveBeenCalledWith(failedDone)
    expect(onStatus).toHaveBeenCalledTimes(2)
    await vi.advanceTimersByTimeAsync(POLL_EVERY_MS * 3)
    expect(read).toHaveBeenCalledTimes(3)
  })

  it('drops the late answer of a job that a new send replaced', async () => {
    let answerFirst: (v: unknown) => void = () => {}
    const read = vi.fn((jobId: string) => (jobId === 'old' ? new Promise((resolve) => { answerFirst = resolve }) : Promise.resolve(running)))
    const seen: string[] = []
    const poller = createEmailJobPoller(read)
    poller.follow({ jobId: 'old', firstDelayMs: POLL_EVERY_MS, onStatus: () => seen.push('old'), onDone: () => seen.push('old done') })
    await vi.advanceTimersByTimeAsync(POLL_EVERY_MS)
    poller.follow({ jobId: 'new', firstDelayMs: POLL_EVERY_MS, onStatus: () => seen.push('new'), onDone: () => {} })
    answerFirst(failedDone)
    await vi.advanceTimersByTimeAsync(POLL_EVERY_MS)
    expect(seen).toEqual(['new'])
    poller.stop()
    await vi.advanceTimersByTimeAsync(POLL_EVERY_MS * 2)
    expect(read).toHaveBeenCalledTimes(2)
  })
})
