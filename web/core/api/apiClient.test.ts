// @vitest-environment happy-dom
import 'fake-indexeddb/auto'
import { afterEach, describe, expect, it } from 'vitest'
import { createAdminApiClient } from './adminApiClient'
import { createApiClient } from './apiClient'
import { TAGS_HISTORY_CHANGED_EVENT, TOKEN_EXPIRED_EVENT } from './apiEvents'
import { answerWith, type FakeAnswer } from './fakeAdapter'
import { removeToken, setToken } from '@/core/session/tokenStorage'

function listen(name: string) {
  const seen: Event[] = []
  const record = (e: Event) => seen.push(e)
  window.addEventListener(name, record)
  return { seen, stop: () => window.removeEventListener(name, record) }
}

afterEach(async () => {
  await removeToken('auth_token')
  await removeToken('admin_token')
})

describe('main client', () => {
  it('sends the token stored at the time of each request, and none when signed out', async () => {
    const client = createApiClient()
    const sent = answerWith(client, () => ({ status: 200, data: { success: true } }))
    await client.get('/auth/me')
    await setToken('auth_token', 'tok-a')
    await client.get('/auth/me')
    await setToken('auth_token', 'tok-b')
    await client.get('/auth/me')
    expect(sent.map((r) => r.headers.Authorization)).toEqual([undefined, 'Bearer tok-a', 'Bearer tok-b'])
    expect(sent[0]!.timeout).toBe(10_000)
  })

  it.each<[string, string, string, FakeAnswer, number]>([
    ['a deleted record', 'delete', '/records/5', { status: 200, data: { success: true } }, 1],
    ['a batch of new records', 'post', '/records/batch', { status: 200, data: { success: true } }, 1],
    ['a read of the records', 'get', '/records', { status: 200, data: { success: true } }, 0],
    ['a batch the service refused', 'post', '/records/batch', { status: 200, data: { success: false } }, 0],
    ['a failed record write', 'put', '/records/5', { status: 409, data: { success: false } }, 0],
  ])('raises tags:history-changed for %s: %i time(s)', async (_name, method, url, answer, times) => {
    const client = createApiClient()
    answerWith(client, () => answer)
    const events = listen(TAGS_HISTORY_CHANGED_EVENT)
    await client.request({ method, url }).catch(() => undefined)
    events.stop()
    expect(events.seen).toHaveLength(times)
  })

  it.each<[string, string, string, FakeAnswer, boolean]>([
    ['a 401 on the profile', 'get', '/auth/me', { status: 401 }, true],
    ['a 401 on a record write', 'post', '/records', { status: 401 }, true],
    ['a 401 on sign-in', 'post', '/auth/login', { status: 401 }, false],
    ['a 401 on sign-in with a code', 'post', '/auth/login-with-code', { status: 401 }, false],
    ['a 401 on the password change', 'put', '/auth/password', { status: 401 }, false],
    ['a 403', 'get', '/auth/me', { status: 403 }, false],
    ['a network failure', 'get', '/auth/me', 'network-error', false],
  ])('for %s, expiry raised = %s, and the caller still gets the error', async (_name, method, url, answer, raised) => {
    const client = createApiClient()
    answerWith(client, () => answer)
    const events = listen(TOKEN_EXPIRED_EVENT)
    await expect(client.request({ method, url })).rejects.toBeTruthy()
    events.stop()
    expect(events.seen.length > 0).toBe(raised)
    if (raised) expect((events.seen[0] as CustomEvent).detail.error).toMatchObject({ response: { status: 401 } })
  })
})

describe('admin client', () => {
  it('sends the admin token and passes a 401 on without any event', async () => {
    const client = createAdminApiClient()
    const sent = answerWith(client, () => ({ status: 401 }))
    await setToken('auth_token', 'user-tok')
    await setToken('admin_token', 'admin-tok')
    const events = listen(TOKEN_EXPIRED_EVENT)
    await expect(client.get('/admin/activity/overview')).rejects.toMatchObject({ response: { status: 401 } })
    events.stop()
    expect(sent[0]!.headers.Authorization).toBe('Bearer admin-tok')
    expect(events.seen).toEqual([])
  })
})
