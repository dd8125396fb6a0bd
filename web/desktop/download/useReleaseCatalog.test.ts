import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { effectScope } from 'vue'
import { packageRule } from '@/site/download/catalog.mjs'
import { readReleaseCatalog, type CatalogFetch } from './releaseCatalogReader'
import { useReleaseCatalog } from './useReleaseCatalog'

const rule = packageRule({ siteOrigin: 'https://www.velquora.com', appStoreHost: 'apps.apple.com' })
const mac = { published: true, version: '3.0.3', packages: [{ label: 'DMG', url: '/download/packages/macos/V.dmg' }] }
const json = (body: unknown, status = 200) => new Response(JSON.stringify(body), { status })
const answering = (response: () => Response): CatalogFetch => async () => response()

describe('the catalogue reader', () => {
  const read = (fetcher: CatalogFetch) => readReleaseCatalog(fetcher, new AbortController().signal, rule)

  it.each([
    ['an unsuccessful answer', () => json({}, 500), '下载信息暂时不可用'],
    ['a body that is not JSON', () => new Response('<html>'), '下载信息格式不正确'],
    ['schema version 2', () => json({ schemaVersion: 2, platforms: {} }), '下载信息格式不正确'],
    ['platforms as a list', () => json({ schemaVersion: 1, platforms: [] }), '下载信息格式不正确'],
    ['an extra published key', () => json({ schemaVersion: 1, platforms: { macos: mac, linux: { ...mac } } }), '下载入口无效'],
    ['a published macOS whose only package carries a fragment', () =>
      json({ schemaVersion: 1, platforms: { macos: { ...mac, packages: [{ label: 'DMG', url: 'https://cdn.example.com/V.dmg#x' }] } } }),
    '下载入口无效'],
  ])('fails on %s', async (_name, response, message) => {
    await expect(read(answering(response))).rejects.toThrow(message)
  })

  it('passes a catalogue with one platform unpublished, and asks for no cache and no credentials', async () => {
    const fetcher = vi.fn<CatalogFetch>(async () => json({ schemaVersion: 1, platforms: { macos: mac, ios: { published: false } } }))
    await expect(read(fetcher)).resolves.toMatchObject({ schemaVersion: 1 })
    expect(fetcher).toHaveBeenCalledWith('/download/releases.json', expect.objectContaining({ cache: 'no-store', credentials: 'omit' }))
  })
})

describe('the download centre\'s loads', () => {
  beforeEach(() => vi.useFakeTimers())
  afterEach(() => vi.useRealTimers())

  // A fetch that settles only when told, and rejects like fetch when its signal aborts.
  function pendingFetch() {
    const calls: { signal: AbortSignal; answer: (r: Response) => void }[] = []
    const fetcher: CatalogFetch = (_path, init) => new Promise((resolve, reject) => {
      const signal = init.signal!
      signal.addEventListener('abort', () => reject(new DOMException('aborted', 'AbortError')))
      calls.push({ signal, answer: resolve })
    })
    return { calls, fetcher }
  }

  it('gives up after 10 s and shows the failure', async () => {
    const { calls, fetcher } = pendingFetch()
    const scope = effectScope()
    const state = scope.run(() => useReleaseCatalog(fetcher, rule))!
    const loading = state.load()
    await vi.advanceTimersByTimeAsync(9_999)
    expect([state.loading.value, state.failed.value]).toEqual([true, false])
    await vi.advanceTimersByTimeAsync(1)
    await loading
    expect(calls[0]!.signal.aborted).toBe(true)
    expect([state.loading.value, state.failed.value]).toEqual([false, true])
    scope.stop()
  })

  it('drops an answer that arrives after the panel went away, and aborts the request', async () => {
    const { calls, fetcher } = pendingFetch()
    const scope = effectScope()
    const state = scope.run(() => useReleaseCatalog(fetcher, rule))!
    const loading = state.load()
    await Promise.resolve()
    scope.stop()
    expect(calls[0]!.signal.aborted).toBe(true)
    calls[0]!.answer(json({ schemaVersion: 1, platforms: { macos: mac } }))
    await loading
    expect([state.loading.value, state.failed.value, state.catalog.value]).toEqual([true, false, undefined])
  })

  it('lets only the latest load change the panel', async () => {
    const { calls, fetcher } = pendingFetch()
    const scope = effectScope()
    const state = scope.run(() => useReleaseCatalog(fetcher, rule))!
    const first = state.load()
    await Promise.resolve()
    const second = state.load()
    await Promise.resolve()
    expect(calls[0]!.signal.aborted).toBe(true)
    await first
    expect(state.loading.value).toBe(true)
    calls[1]!.answer(json({ schemaVersion: 1, platforms: { macos: mac } }))
    await second
    expect([state.loading.value, state.failed.value]).toEqual([false, false])
    expect(state.packagesOf('macos').map((p) => p.label)).toEqual(['DMG'])
    expect(state.packagesOf('windows')).toEqual([])
    scope.stop()
  })
})
