// @vitest-environment happy-dom
import 'fake-indexeddb/auto'
import { beforeEach, describe, expect, it, vi } from 'vitest'
import { authStorage } from './authStorage'
import { getToken, removeToken, tokenKeys } from './tokenStorage'
import type { User } from './user'

const ann: User = { id: 1, email: 'ann@x.test', nickname: 'Ann' }
const bob: User = { id: 2, email: 'bob@x.test', nickname: 'Bob' }

beforeEach(async () => {
  localStorage.clear()
  await Promise.all(tokenKeys().map((key) => removeToken(key)))
})

describe('saved accounts', () => {
  it('keeps one entry per user in first-saved order and moves its sign-in time forward', async () => {
    vi.useFakeTimers({ toFake: ['Date'] })
    vi.setSystemTime(new Date('2026-10-19T08:00:00Z'))
    await authStorage.saveAuthInfo('tok-ann', ann)
    await authStorage.saveAuthInfo('tok-bob', bob)
    vi.setSystemTime(new Date('2026-10-19T09:00:00Z'))
    await authStorage.saveAuthInfo('tok-ann-2', { ...ann, nickname: 'Annie' })
    vi.useRealTimers()

    expect(authStorage.getAllAccounts()).toEqual([
      { user: { ...ann, nickname: 'Annie' }, token: 'tok-ann-2', lastLoginTime: '2026-10-19T09:00:00.000Z' },
      { user: bob, token: 'tok-bob', lastLoginTime: '2026-10-19T08:00:00.000Z' },
    ])
  })

  it('never writes a token into browser storage', async () => {
    await authStorage.saveAuthInfo('tok-secret', ann)
    const everything = Object.keys(localStorage).map((key) => localStorage.getItem(key)).join('\n')
    expect(everything).toContain('ann@x.test')
    expect(everything).not.toContain('tok-secret')
    expect(getToken('auth_token')).toBe('tok-secret')
  })

  it('keeps the saved accounts when the session is cleared, and switches back to one', async () => {
    await authStorage.saveAuthInfo('tok-ann', ann)
    await authStorage.clearAuthInfo()
    expect(authStorage.getAuthInfo()).toEqual({ token: null, user: null })

    await expect(authStorage.switchToAccount(1)).resolves.toEqual({ token: 'tok-ann', user: ann })
    expect(authStorage.getAuthInfo()).toEqual({ token: 'tok-ann', user: ann })
    await expect(authStorage.switchToAccount(99)).resolves.toBeNull()
  })

  it('removes an account with its token, and all of them at once', async () => {
    await authStorage.saveAuthInfo('tok-ann', ann)
    await authStorage.saveAuthInfo('tok-bob', bob)
    await authStorage.removeAccount(1)
    expect(authStorage.getAllAccounts().map((a) => a.user.id)).toEqual([2])
    expect(getToken('saved_accounts:1')).toBeNull()

    await authStorage.clearAllAccounts()
    expect(authStorage.getAllAccounts()).toEqual([])
    expect(tokenKeys()).toEqual([])
  })

  it.each([
    ['an unreadable list', 'saved_accounts', '{oops', true],
    ['a list that is not an array', 'saved_accounts', '{"user":1}', false],
  ])('treats %s as empty', (_name, key, text, logged) => {
    const error = vi.spyOn(console, 'error').mockImplementation(() => undefined)
    localStorage.setItem(key, text)
    expect(authStorage.getAllAccounts()).toEqual([])
    expect(error.mock.calls.length > 0).toBe(logged)
    if (logged) expect(error.mock.calls[0]![0]).toBe('解析保存的账户列表失败:')
  })

  it('gives a null user for an unreadable user_info', async () => {
    await authStorage.saveAuthInfo('tok-ann', ann)
    localStorage.setItem('user_info', 'not json')
    expect(authStorage.getAuthInfo()).toEqual({ token: 'tok-ann', user: null })
  })
})
