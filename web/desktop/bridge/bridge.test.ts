// @vitest-environment happy-dom
import { afterEach, describe, expect, it, vi } from 'vitest'
import { base64ToBytes, bytesToBase64 } from './base64'
import { installFakeBridge, removeFakeBridge } from './fakeBridge'
import { httpFetch } from './httpFetch'
import { invoke, NOT_IN_SHELL } from './invoke'
import { saveFile } from './shellCommands'

afterEach(() => removeFakeBridge())

describe('the bridge bindings', () => {
  it('reject with the shell\'s plain text', async () => {
    installFakeBridge({ answers: { save_file: { reject: 'save_file: path was not chosen in a save dialog' } } })
    await expect(saveFile('/tmp/x', new Uint8Array())).rejects.toBe('save_file: path was not chosen in a save dialog')
  })

  it('reject outside the shell, but for HTTP, which is the page\'s fetch there', async () => {
    await expect(invoke('toggle_widget')).rejects.toBe(NOT_IN_SHELL)
    const pageFetch = vi.fn(async () => new Response('ok'))
    vi.stubGlobal('fetch', pageFetch)
    expect(await (await httpFetch('https://example.com/a')).text()).toBe('ok')
    expect(pageFetch).toHaveBeenCalledTimes(1)
  })

  it('send save_file the bytes as base64', async () => {
    const fake = installFakeBridge()
    await saveFile('/tmp/r.bin', new Uint8Array([0, 1, 254, 255]))
    expect(fake.calls[0]!.args).toEqual({ path: '/tmp/r.bin', bytes: 'AAH+/w==' })
  })

  it('round-trip bytes through base64 across chunk edges', () => {
    const bytes = new Uint8Array(70_001).map((_, i) => (i * 7) & 0xff)
    expect(base64ToBytes(bytesToBase64(bytes))).toEqual(bytes)
  })
})

describe('the HTTP binding in the shell', () => {
  it('answers with the shell\'s status, headers and body', async () => {
    installFakeBridge()
    vi.stubGlobal('fetch', vi.fn(async () => new Response('{"a":1}', { status: 201, headers: { 'X-Y': 'z' } })))
    const response = await httpFetch('https://www.velquora.com/download/releases.json', { cache: 'no-store' })
    expect(response.status).toBe(201)
    expect(response.headers.get('x-y')).toBe('z')
    expect(await response.json()).toEqual({ a: 1 })
  })

  it('cancels the request and rejects with an AbortError when the signal aborts', async () => {
    const fake = installFakeBridge()
    vi.stubGlobal('fetch', vi.fn((_url: string, init: RequestInit) => new Promise((_resolve, reject) => {
      init.signal!.addEventListener('abort', () => reject(new Error('cancelled')))
    })))
    const abort = new AbortController()
    const pending = httpFetch('https://www.velquora.com/download/releases.json', { signal: abort.signal })
    await vi.waitFor(() => expect(fake.calls.map((c) => c.cmd)).toContain('plugin:http|fetch_send'))
    abort.abort()
    await expect(pending).rejects.toMatchObject({ name: 'AbortError' })
    expect(fake.calls.map((c) => c.cmd)).toContain('plugin:http|fetch_cancel')
  })
})
