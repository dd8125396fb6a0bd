// @vitest-environment happy-dom
import { describe, expect, it, vi } from 'vitest'

describe('the download page loader', () => {
  it('asks for releases.json beside itself, revalidating and without credentials, and falls back on a failure', async () => {
    document.body.innerHTML = '<p id="release-notice">原文</p>'
    const fetcher = vi.fn(async () => new Response('', { status: 503 }))
    vi.stubGlobal('fetch', fetcher)
    await import('./download.mjs')
    await vi.waitFor(() => expect(document.querySelector('#release-notice')!.textContent).toMatch(/^最新下载信息暂时无法加载。/))
    const [address, init] = fetcher.mock.calls[0] as unknown as [URL, RequestInit]
    expect(String(address)).toMatch(/\/download\/releases\.json$/)
    expect(init).toEqual({ cache: 'no-cache', credentials: 'omit' })
  })
})
