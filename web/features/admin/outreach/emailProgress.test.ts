import { describe, expect, it } from 'vitest'
import { durationText, elapsedMs, progressPercent, remainingSeconds, type EmailJob } from './emailProgress'

const job = (total: number, sent: number, failed: number): EmailJob => ({ status: 'running', total, sent, failed, errors: [] })

describe('e-mail progress', () => {
  it.each([
    [job(10, 3, 1), 40, 3],
    [job(3, 1, 0), 33, 1],
    [job(0, 0, 0), 0, 0],
    [job(5, 5, 0), 100, 0],
  ])('shows %o at %s % with %s seconds left', (j, percent, left) => {
    expect(progressPercent(j)).toBe(percent)
    expect(remainingSeconds(j)).toBe(left)
  })

  it.each([
    [59_999, '59秒'],
    [60_000, '1分0秒'],
    [125_000, '2分5秒'],
  ])('writes %s ms as %s', (ms, text) => {
    expect(durationText(ms)).toBe(text)
  })

  it('counts a running job to now and a finished one to its end', () => {
    const started = { ...job(1, 0, 0), startedAt: '2026-12-19T08:00:00Z' }
    const now = Date.parse('2026-12-19T08:00:30Z')
    expect(elapsedMs(started, now)).toBe(30_000)
    expect(elapsedMs({ ...started, finishedAt: '2026-12-19T08:00:10Z' }, now)).toBe(10_000)
  })
})
