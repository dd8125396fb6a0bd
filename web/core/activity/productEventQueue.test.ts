// @vitest-environment happy-dom
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import {
  BATCH_MAX_BYTES,
  enqueueProductEvent,
  pendingProductEvents,
  resetProductEventQueueForTests,
  takeBatch,
  type ProductEvent,
  type QueuedEvent,
} from './productEventQueue'

let serial = 0
function event(properties: Record<string, unknown> = {}): ProductEvent {
  serial += 1
  return { eventId: `e${serial}`, eventName: 'feature_first_use', visitorId: 'v', sessionId: 's', context: { pagePath: '/app' }, properties }
}

/** An event whose JSON is exactly `bytes` long in UTF-8. */
function eventOfSize(bytes: number, filler = 'x'): ProductEvent {
  const base = event({ pad: '' })
  const room = bytes - new TextEncoder().encode(JSON.stringify(base)).length
  const unit = new TextEncoder().encode(filler).length
  return { ...base, properties: { pad: filler.repeat(Math.floor(room / unit)) + 'x'.repeat(room % unit) } }
}

const bodyBytes = (events: ProductEvent[]) => new TextEncoder().encode(JSON.stringify({ events })).length

describe('takeBatch', () => {
  const queued = (payload: ProductEvent, token = ''): QueuedEvent => ({ payload, token })

  it('takes at most 20 events of the first token', () => {
    const queue = [...Array.from({ length: 25 }, () => queued(event(), 'a'))]
    expect(takeBatch(queue).events).toHaveLength(20)
    expect(queue).toHaveLength(5)
  })

  it('stops at the first entry of another token', () => {
    const queue = [queued(event()), queued(event()), queued(event(), 'b'), queued(event())]
    const batch = takeBatch(queue)
    expect(batch).toMatchObject({ token: '' })
    expect(batch.events).toHaveLength(2)
    expect(queue.map((q) => q.token)).toEqual(['b', ''])
  })

  it.each([
    ['ASCII', 'x'],
    ['three-byte characters', '记'],
  ])('fills a body up to exactly the byte limit with %s and no further', (_name, filler) => {
    // Three events of this size and the body's brackets and commas land exactly on the limit.
    const room = BATCH_MAX_BYTES - bodyBytes([]) - 2
    const each = Math.floor(room / 3)
    const sizes = [each, each, room - 2 * each]
    const queue = [...sizes.map((size) => eventOfSize(size, filler)), event()].map((e) => queued(e))
    const batch = takeBatch(queue)
    expect(batch.events).toHaveLength(3)
    expect(bodyBytes(batch.events)).toBe(BATCH_MAX_BYTES)
    expect(queue).toHaveLength(1)
  })

  it('discards a lone event too large to send and goes on with the next', () => {
    const huge = eventOfSize(BATCH_MAX_BYTES)
    const next = event()
    const queue = [queued(huge), queued(next)]
    expect(takeBatch(queue).events).toEqual([next])
    expect(queue).toEqual([])
  })

  it('leaves a large event for the next batch when the current one is not empty', () => {
    const small = event()
    const large = eventOfSize(BATCH_MAX_BYTES - 50)
    const queue = [queued(small), queued(large)]
    expect(takeBatch(queue).events).toEqual([small])
    expect(queue.map((q) => q.payload)).toEqual([large])
  })
})

describe('sending the queue', () => {
  const fetchMock = vi.fn()

  beforeEach(() => {
    vi.useFakeTimers()
    resetProductEventQueueForTests()
    fetchMock.mockReset().mockResolvedValue(new Response('{"success":true}'))
    vi.stubGlobal('fetch', fetchMock)
  })
  afterEach(() => {
    vi.useRealTimers()
    vi.unstubAllGlobals()
  })

  const sent = () =>
    fetchMock.mock.calls.map((call) => call as [string, RequestInit]).map(([url, init]) => ({
      url,
      count: (JSON.parse(init.body as string) as { events: unknown[] }).events.length,
      auth: (init.headers as Record<string, string>).Authorization,
      keepalive: init.keepalive,
      credentials: init.credentials,
    }))

  it('sends 45 events as batches of 20, 20 and 5, 1.5 s apart', async () => {
    for (let i = 0; i < 45; i++) enqueueProductEvent(event(), 'tok')
    await vi.advanceTimersByTimeAsync(1499)
    expect(fetchMock).not.toHaveBeenCalled()
    await vi.advanceTimersByTimeAsync(1)
    expect(sent().map((s) => s.count)).toEqual([20])
    await vi.advanceTimersByTimeAsync(1500)
    expect(sent().map((s) => s.count)).toEqual([20, 20])
    await vi.advanceTimersByTimeAsync(1500)
    expect(sent()).toEqual([
      expect.objectContaining({ count: 20 }),
      expect.objectContaining({ count: 20 }),
      { url: 'https://www.velquora.com/api/product-events/collect-batch', count: 5, auth: 'Bearer tok', keepalive: false, credentials: 'omit' },
    ])
  })

  it('never mixes events from before and after a sign-in', async () => {
    enqueueProductEvent(event(), '')
    enqueueProductEvent(event(), '')
    enqueueProductEvent(event(), 'tok')
    await vi.advanceTimersByTimeAsync(3000)
    expect(sent().map(({ count, auth }) => [count, auth])).toEqual([
      [2, undefined],
      [1, 'Bearer tok'],
    ])
  })

  it('drops the 101st pending event', () => {
    const accepted = Array.from({ length: 101 }, () => enqueueProductEvent(event(), ''))
    expect(accepted.filter(Boolean)).toHaveLength(100)
    expect(accepted[100]).toBe(false)
    expect(pendingProductEvents()).toHaveLength(100)
  })

  it('drops a batch that fails and goes on with the rest', async () => {
    fetchMock.mockRejectedValueOnce(new TypeError('network'))
    for (let i = 0; i < 25; i++) enqueueProductEvent(event(), '')
    await vi.advanceTimersByTimeAsync(3000)
    expect(sent().map((s) => s.count)).toEqual([20, 5])
    expect(pendingProductEvents()).toHaveLength(0)
  })

  it('aborts a send after 3 s', async () => {
    let signal: AbortSignal | undefined
    fetchMock.mockImplementationOnce((_url: string, init: RequestInit) => {
      signal = init.signal!
      return new Promise((_resolve, reject) => signal!.addEventListener('abort', () => reject(new DOMException('aborted', 'AbortError'))))
    })
    enqueueProductEvent(event(), '')
    await vi.advanceTimersByTimeAsync(1500 + 2999)
    expect(signal?.aborted).toBe(false)
    await vi.advanceTimersByTimeAsync(1)
    expect(signal?.aborted).toBe(true)
  })

  it('flushes with keep-alive when the page is hidden', async () => {
    enqueueProductEvent(event(), '')
    window.dispatchEvent(new Event('pagehide'))
    await vi.advanceTimersByTimeAsync(0)
    expect(sent()).toEqual([expect.objectContaining({ count: 1, keepalive: true })])
  })
})
