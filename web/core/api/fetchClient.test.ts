// @vitest-environment happy-dom
import 'fake-indexeddb/auto'
import { afterEach, describe, expect, it, vi } from 'vitest'
import { fetchClient } from './fetchClient'
import { removeToken, setToken } from '@/core/session/tokenStorage'

function answer(status: number, body: string) {
  const fetchMock = vi.fn(async (_url: string, _init?: RequestInit) => new Response(body, { status }))
  vi.stubGlobal('fetch', fetchMock)
  return fetchMock
}

afterEach(async () => {
  vi.unstubAllGlobals()
  await removeToken('auth_token')
})

describe('fetch-based client', () => {
  it('resolves with the envelope data of a success', async () => {
    answer(200, JSON.stringify({ success: true, data: { items: [1] } }))
    await expect(fetchClient.request('/ai/assistant/parse')).resolves.toEqual({ items: [1] })
  })

  it.each([
    ['a 204', 204],
    ['a 200 with an empty body', 200],
  ])('resolves %s without a body as an empty success', async (_name, status) => {
    vi.stubGlobal('fetch', vi.fn(async () => new Response(null, { status })))
    await expect(fetchClient.request('/daily-reviews/2026-03-10', { method: 'DELETE' })).resolves.toBeUndefined()
  })

  it.each([
    ['a 500 without a body', 500, '', { status: 500, data: { message: '请求失败' } }],
    ['a 200 whose body is not JSON', 200, '<html>ok</html>', { status: 200, data: { message: '请求失败' } }],
    ['a 500 with an HTML body', 500, '<html>oops</html>', { status: 500, data: { message: '请求失败' } }],
    ['a 429 with the service text', 429, '{"success":false,"message":"太频繁"}', { status: 429, data: { success: false, message: '太频繁' } }],
    ['a 200 that is not a success', 200, '{"success":false,"error":"不行"}', { status: 200, data: { success: false, error: '不行' } }],
  ])('rejects %s in the axios error shape', async (_name, status, body, response) => {
    answer(status, body)
    await expect(fetchClient.request('/x')).rejects.toMatchObject({ response })
  })

  it('sends JSON to the API base with the token, letting the caller\'s headers win', async () => {
    await setToken('auth_token', 'tok-f')
    const fetchMock = answer(200, '{"success":true}')
    await fetchClient.request('/journal', { method: 'PUT', body: { a: 1 }, headers: { 'Content-Type': 'text/plain', 'X-Extra': '1' } })
    const [url, init] = fetchMock.mock.calls[0]!
    expect(url).toBe('https://www.velquora.com/api/journal')
    expect(init).toMatchObject({
      method: 'PUT',
      body: '{"a":1}',
      headers: { 'Content-Type': 'text/plain', Authorization: 'Bearer tok-f', 'X-Extra': '1' },
    })
  })

  it('sends no Authorization header without a token', async () => {
    const fetchMock = answer(200, '{"success":true}')
    await fetchClient.request('/x')
    expect(fetchMock.mock.calls[0]![1]!.headers).not.toHaveProperty('Authorization')
  })
})
