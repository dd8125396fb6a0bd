import { describe, expect, it, vi } from 'vitest'
import { flushCheckins, sendCheckin, type SendOutcome } from './checkinSync'
import type { QueuedCheckin } from './wakeStorage'

const q = (day: string): QueuedCheckin => ({ day, timezone: 'Asia/Shanghai', meaning: 'wake' })

function harness(outcomes: Record<string, SendOutcome>, start = [q('2026-03-08'), q('2026-03-09'), q('2026-03-10')]) {
  let queue = start
  const sent: string[] = []
  let current = true
  return {
    deps: {
      userId: Math.floor(Math.random() * 1e9),
      token: 't1',
      load: () => queue,
      save: (next: QueuedCheckin[]) => void (queue = next),
      send: vi.fn(async (entry: QueuedCheckin) => {
        sent.push(entry.day)
        return outcomes[entry.day] ?? 'confirmed'
      }),
      stillCurrent: () => current,
    },
    queue: () => queue.map((e) => e.day),
    sent,
    switchAccount: () => void (current = false),
  }
}

describe('flushCheckins', () => {
  it('empties the queue only as the service confirms, and a refused day does not block the next', async () => {
    const h = harness({ '2026-03-09': 'refused' })
    expect(await flushCheckins(h.deps)).toBe('remaining')
    expect(h.sent).toEqual(['2026-03-08', '2026-03-09', '2026-03-10'])
    expect(h.queue()).toEqual(['2026-03-09'])
  })

  it('ends at a network failure, keeping that day and the rest', async () => {
    const h = harness({ '2026-03-09': 'network' })
    expect(await flushCheckins(h.deps)).toBe('remaining')
    expect(h.sent).toEqual(['2026-03-08', '2026-03-09'])
    expect(h.queue()).toEqual(['2026-03-09', '2026-03-10'])
  })

  it('stops when the account changes during a send', async () => {
    const h = harness({})
    h.deps.send.mockImplementationOnce(async () => {
      h.switchAccount()
      return 'confirmed'
    })
    expect(await flushCheckins(h.deps)).toBe('stopped')
    expect(h.queue()).toHaveLength(3)
  })

  it('runs one flush per user: a second call joins the first', async () => {
    const h = harness({})
    const [a, b] = [flushCheckins(h.deps), flushCheckins(h.deps)]
    expect(await a).toBe('done')
    expect(await b).toBe('done')
    expect(h.sent).toHaveLength(3)
  })
})

describe('sendCheckin', () => {
  const reply = (status: number, body: unknown) => vi.fn(async () => new Response(JSON.stringify(body), { status }))
  it.each([
    [reply(200, { success: true, data: { recorded: true } }), 'confirmed'],
    [reply(200, { success: true, data: { recorded: false } }), 'refused'],
    [reply(200, { success: false }), 'refused'],
    [reply(400, { success: false }), 'refused'],
    [reply(503, {}), 'network'],
    [vi.fn(async () => { throw new TypeError('offline') }), 'network'],
  ])('reads an answer as %#', async (fetcher, outcome) => {
    expect(await sendCheckin('http://127.0.0.1:3000/api/', q('2026-03-10'), 't1', fetcher)).toBe(outcome)
  })

  it('sends the day, zone and meaning with the token and no cache', async () => {
    const fetcher = reply(200, { success: true, data: { recorded: true } })
    await sendCheckin('http://127.0.0.1:3000/api', q('2026-03-10'), 't1', fetcher)
    expect(fetcher).toHaveBeenCalledWith('http://127.0.0.1:3000/api/home-checkins', expect.objectContaining({
      method: 'POST', cache: 'no-store', headers: expect.objectContaining({ Authorization: 'Bearer t1' }),
      body: JSON.stringify({ day: '2026-03-10', timezone: 'Asia/Shanghai', meaning: 'wake' }),
    }))
  })
})
