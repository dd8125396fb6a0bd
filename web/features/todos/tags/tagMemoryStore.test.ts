import { describe, expect, it, vi } from 'vitest'
import { createTagMemoryStore } from './tagMemoryStore'

const answer = (body: unknown, ok = true) => Promise.resolve({ ok, json: () => Promise.resolve(body) } as Response)
const samples = [{ text: '写周报', tags: ['工作'], at: 1 }]

function setup(reply: () => Promise<Response>) {
  let clock = 0
  const fetch = vi.fn((_url: string, _init?: RequestInit) => reply())
  const store = createTagMemoryStore({ apiBase: () => 'http://api', fetch: fetch as unknown as typeof globalThis.fetch, now: () => clock })
  return { store, fetch, advance: (ms: number) => (clock += ms) }
}

describe('createTagMemoryStore', () => {
  it('asks with the bearer token, uncached by the browser, and keeps the answer 60 s', async () => {
    const { store, fetch, advance } = setup(() => answer({ success: true, data: { samples } }))
    const account = { userId: 1, token: 'tok' }
    expect(await store.samplesFor(account)).toEqual(samples)
    advance(59_999)
    await store.samplesFor(account)
    expect(fetch).toHaveBeenCalledTimes(1)
    expect(fetch.mock.calls[0]![0]).toBe('http://api/records/tag-memory')
    expect(fetch.mock.calls[0]![1]).toMatchObject({ headers: { Authorization: 'Bearer tok' }, cache: 'no-store' })
    advance(1)
    await store.samplesFor(account)
    expect(fetch).toHaveBeenCalledTimes(2)
  })

  it.each([
    ['a non-2xx answer', () => answer({ success: true, data: { samples } }, false)],
    ['success not true', () => answer({ success: false, data: { samples } })],
    ['no samples array', () => answer({ success: true, data: {} })],
    ['a network failure', () => Promise.reject(new Error('offline'))],
  ])('gives no samples for %s', async (_name, reply) => {
    const { store } = setup(reply as () => Promise<Response>)
    expect(await store.samplesFor({ userId: 1, token: 'tok' })).toEqual([])
  })

  it('asks nothing without a user or a token', async () => {
    const { store, fetch } = setup(() => answer({ success: true, data: { samples } }))
    expect(await store.samplesFor({ userId: null, token: 'tok' })).toEqual([])
    expect(await store.samplesFor({ userId: 1, token: '' })).toEqual([])
    expect(fetch).not.toHaveBeenCalled()
  })

  it('keys by account and discards answers in flight when cleared', async () => {
    let release: (r: Response) => void = () => {}
    const { store, fetch } = setup(() => new Promise<Response>((resolve) => (release = resolve)))
    const pending = store.samplesFor({ userId: 1, token: 'a' })
    store.clear()
    release({ ok: true, json: () => Promise.resolve({ success: true, data: { samples } }) } as Response)
    expect(await pending).toEqual([])
    void store.samplesFor({ userId: 2, token: 'b' })
    expect(fetch).toHaveBeenCalledTimes(2)
  })
})
