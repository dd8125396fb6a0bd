// @vitest-environment happy-dom
import 'fake-indexeddb/auto'
import { afterEach, describe, expect, it, vi } from 'vitest'
import { createAdminApiClient } from '@/core/api/adminApiClient'
import { answerWith } from '@/core/api/fakeAdapter'
import { getToken } from '@/core/session/tokenStorage'
import { createAdminFetch, readAdminJson } from './adminFetch'
import { ownerEmailSetting } from './adminOwnerEmail'
import { withSignOutOn401 } from './adminReportsApi'
import { clearAdminSession, readAdminInfo, storeAdminSession } from './adminSession'

afterEach(async () => {
  await clearAdminSession()
  localStorage.clear()
})

describe('admin session', () => {
  it('keeps the token in the protected storage and only the admin object in browser storage', async () => {
    await storeAdminSession('adm-1', { role: 'admin', email: 'a@velquora.test' })
    expect(getToken('admin_token')).toBe('adm-1')
    expect(localStorage.getItem('admin_token')).toBeNull()
    expect(readAdminInfo()).toEqual({ role: 'admin', email: 'a@velquora.test' })
  })

  it.each([['not json', '{'], ['a list', '[1]'], ['a number', '3']])('reads %s as an empty admin object', (_name, text) => {
    localStorage.setItem('admin_info', text)
    expect(readAdminInfo()).toEqual({})
  })
})

describe('adminFetch', () => {
  it('goes to the sign-in and fails "未登录" without a token', async () => {
    const toSignIn = vi.fn()
    const fetchSpy = vi.spyOn(globalThis, 'fetch')
    await expect(createAdminFetch(toSignIn)('http://127.0.0.1:3000/api/admin/stats')).rejects.toThrow('未登录')
    expect(toSignIn).toHaveBeenCalledOnce()
    expect(fetchSpy).not.toHaveBeenCalled()
  })

  it('sends the admin token, and the caller\'s headers win', async () => {
    await storeAdminSession('adm-2', {})
    const fetchSpy = vi.spyOn(globalThis, 'fetch').mockResolvedValue(new Response('{}'))
    await createAdminFetch(() => undefined)('http://x/api/admin/stats', { headers: { 'Content-Type': 'text/plain' } })
    const headers = fetchSpy.mock.calls[0]![1]!.headers as Headers
    expect([headers.get('authorization'), headers.get('content-type')]).toEqual(['Bearer adm-2', 'text/plain'])
  })

  it.each([
    ['a 403 with the service text', new Response(JSON.stringify({ success: false, message: '该功能仅限系统所有者使用' }), { status: 403 }), '该功能仅限系统所有者使用'],
    ['a 200 with success false and no text', new Response(JSON.stringify({ success: false }), { status: 200 }), '读取失败'],
    ['an unreadable body', new Response('<html>', { status: 502 }), '读取失败'],
  ])('reads %s as a failure', async (_name, response, text) => {
    await expect(readAdminJson(response)).rejects.toThrow(text)
  })
})

describe('report client', () => {
  it.each([[401, true], [403, false], [500, false]])('a %i answer signs out: %s', async (status, signedOut) => {
    await storeAdminSession('adm-3', { role: 'admin' })
    const leave = vi.fn()
    const client = withSignOutOn401(createAdminApiClient(), leave)
    answerWith(client, () => ({ status, data: { success: false } }))
    await expect(client.get('/admin/today-overview')).rejects.toMatchObject({ response: { status } })
    expect(leave.mock.calls.length).toBe(signedOut ? 1 : 0)
    expect(getToken('admin_token')).toBe(signedOut ? null : 'adm-3')
    expect(localStorage.getItem('admin_info')).toBe(signedOut ? null : '{"role":"admin"}')
  })
})

describe('owner setting', () => {
  it.each([
    [undefined, 'development', 'owner@velquora.test'],
    [undefined, 'production', ''],
    ['', 'development', ''],
    [' boss@example.com ', 'production', 'boss@example.com'],
  ])('%o in %s is "%s"', (configured, mode, expected) => {
    expect(ownerEmailSetting(configured, mode)).toBe(expected)
  })
})
