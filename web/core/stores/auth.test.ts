// @vitest-environment happy-dom
import 'fake-indexeddb/auto'
import { AxiosError } from 'axios'
import { createPinia, setActivePinia } from 'pinia'
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { useAuthStore } from './auth'
import { authApi } from '@/core/api/services/authApi'
import { logActivity } from '@/core/activity/activityLog'
import { authStorage } from '@/core/session/authStorage'
import { getToken, removeToken, tokenKeys } from '@/core/session/tokenStorage'
import type { User } from '@/core/session/user'
import { getUserTimezone } from '@/core/time/userTimezone'

vi.mock('@/core/api/services/authApi', () => ({
  authApi: {
    login: vi.fn(), register: vi.fn(), getProfile: vi.fn(), updateProfile: vi.fn(),
    updateTagColors: vi.fn(), deleteTagColor: vi.fn(),
  },
}))
vi.mock('@/core/activity/activityLog', () => ({ ActivityType: { LOGIN: 'login', REGISTER: 'register' }, logActivity: vi.fn() }))

const api = vi.mocked(authApi)
const ann: User = { id: 1, email: 'ann@x.test', nickname: 'Ann', tagColors: {} }
const bob: User = { id: 2, email: 'bob@x.test', nickname: '' }
const ok = <T>(data: T) => ({ success: true, data })
const httpError = (status: number, data: unknown = {}) =>
  new AxiosError(`Request failed with status code ${status}`, 'ERR_BAD_REQUEST', undefined, null, {
    status, data, statusText: '', headers: {}, config: { headers: {} } as never,
  })

async function signedInAs(user: User, token: string) {
  const store = useAuthStore()
  api.login.mockResolvedValueOnce(ok({ user, token }))
  api.getProfile.mockResolvedValueOnce(ok({ user }))
  await store.login({ email: user.email, password: 'pw' })
  return store
}

beforeEach(async () => {
  setActivePinia(createPinia())
  vi.clearAllMocks()
  vi.spyOn(console, 'error').mockImplementation(() => undefined)
  localStorage.clear()
  await Promise.all(tokenKeys().map((key) => removeToken(key)))
})

// Each store listens for other windows' changes: a store left over would answer the next test's events.
afterEach(() => useAuthStore().$dispose())

describe('signing in', () => {
  it('holds and stores the session, reloads the profile and logs the sign-in', async () => {
    const store = await signedInAs(ann, 'tok-ann')
    expect(store.isAuthenticated).toBe(true)
    expect(getToken('auth_token')).toBe('tok-ann')
    expect(JSON.parse(localStorage.getItem('user_info')!)).toEqual(ann)
    expect(api.getProfile).toHaveBeenCalledOnce()
    expect(logActivity).toHaveBeenCalledWith('login', { email: 'ann@x.test' })
  })

  it('keeps one saved entry when the same account signs in twice', async () => {
    await signedInAs(ann, 'tok-1')
    const store = await signedInAs(ann, 'tok-2')
    expect(store.getSavedAccounts()).toEqual([expect.objectContaining({ user: ann, token: 'tok-2' })])
  })

  it.each([
    ['wrong credentials', httpError(401, { message: 'bad' }), '邮箱或密码错误，请检查后重试'],
    ['an unverified address', httpError(403), '请先验证您的邮箱地址后再登录'],
    ['an unknown account', httpError(404), '用户不存在，请先注册账户'],
    ['a refused input', httpError(400, { message: '验证码错误' }), '验证码错误'],
    ['a refused input without text', httpError(400), '登录信息不正确，请检查输入'],
    ['a service failure', httpError(500, { message: 'db down' }), '服务器内部错误，请稍后再试'],
    ['too many attempts', httpError(429, { message: '请求过于频繁' }), '请求过于频繁'],
    ['a network failure', new AxiosError('Network Error', 'ERR_NETWORK'), '登录失败，请重试'],
  ])('reports %s and stays signed out', async (_name, failure, text) => {
    const store = useAuthStore()
    api.login.mockRejectedValueOnce(failure)
    await expect(store.login({ email: 'a', password: 'b' })).rejects.toBe(failure)
    expect(store.error).toBe(text)
    expect(store.loading).toBe(false)
    expect(store.isAuthenticated).toBe(false)
  })

  it.each([
    ['its error', { success: false, error: '账号已停用' }, '账号已停用'],
    ['the fixed text', { success: false }, '登录失败'],
  ])('reports an answer that is not a success with %s', async (_name, body, text) => {
    const store = useAuthStore()
    api.login.mockResolvedValueOnce(body)
    await expect(store.login({ email: 'a', password: 'b' })).rejects.toThrow(text)
    expect(store.error).toBe(text)
  })
})

describe('registration', () => {
  it('returns the data without signing in when the address must be verified first', async () => {
    const store = useAuthStore()
    api.register.mockResolvedValueOnce(ok({ user: ann, token: 'tok', emailVerificationRequired: true }))
    await expect(store.register({ email: ann.email })).resolves.toMatchObject({ emailVerificationRequired: true })
    expect(store.isAuthenticated).toBe(false)
    expect(getToken('auth_token')).toBeNull()
    expect(logActivity).not.toHaveBeenCalled()
  })

  it('reports an address that is already registered', async () => {
    const store = useAuthStore()
    api.register.mockRejectedValueOnce(httpError(409))
    await expect(store.register({ email: ann.email })).rejects.toBeTruthy()
    expect(store.error).toBe('该邮箱已被注册，请使用其他邮箱或直接登录')
  })
})

describe('ending and switching sessions', () => {
  it('signs out but keeps the account, and switches back to it without a password', async () => {
    const store = await signedInAs(ann, 'tok-ann')
    await store.logout()
    expect([store.user, store.token, getToken('auth_token'), localStorage.getItem('user_info')]).toEqual([null, null, null, null])
    expect(store.getSavedAccounts().map((a) => a.user.id)).toEqual([1])

    api.getProfile.mockResolvedValueOnce(ok({ user: ann }))
    await expect(store.switchAccount(1)).resolves.toBe(true)
    expect(store.isAuthenticated).toBe(true)
    expect(getToken('auth_token')).toBe('tok-ann')
    await expect(store.switchAccount(42)).resolves.toBe(false)
  })

  it('signs out when a switched-to account was revoked, keeping the saved entry', async () => {
    await signedInAs(bob, 'tok-bob')
    const store = await signedInAs(ann, 'tok-ann')
    api.getProfile.mockRejectedValueOnce(httpError(401))
    await expect(store.switchAccount(2)).resolves.toBe(true)
    expect(store.isAuthenticated).toBe(false)
    expect(getToken('auth_token')).toBeNull()
    expect(store.getSavedAccounts()).toHaveLength(2)
  })

  it('ignores a profile answer for a session that has ended meanwhile', async () => {
    const store = await signedInAs(ann, 'tok-ann')
    let answer!: (v: unknown) => void
    api.getProfile.mockReturnValueOnce(new Promise((resolve) => (answer = resolve)) as never)
    const reload = store.fetchProfile()
    await store.logout()
    answer(ok({ user: ann }))
    await reload
    expect([store.user, localStorage.getItem('user_info'), getToken('auth_token')]).toEqual([null, null, null])
  })

  it('restores a stored session and signs out when storage lost it', async () => {
    await signedInAs(ann, 'tok-ann')
    useAuthStore().$dispose()
    setActivePinia(createPinia())
    const store = useAuthStore()
    store.initAuth()
    expect(store.user).toEqual(ann)
    localStorage.removeItem('user_info')
    expect(store.checkAuthStatus()).toBe(false)
    expect(store.token).toBeNull()
  })
})

describe('a token handed over from the mobile app', () => {
  it('signs in as the account the profile names', async () => {
    const store = await signedInAs(ann, 'tok-ann')
    api.getProfile.mockResolvedValueOnce(ok({ user: bob }))
    await store.setToken('tok-bob')
    expect(store.user).toEqual(bob)
    expect(getToken('auth_token')).toBe('tok-bob')
    expect(store.getSavedAccounts().map((a) => a.user.id)).toEqual([1, 2])
  })

  it.each([
    ['a refused token signs out', httpError(401), null],
    ['another failure keeps the token without a user', httpError(502), 'tok-x'],
  ])('%s', async (_name, failure, token) => {
    const store = await signedInAs(ann, 'tok-ann')
    api.getProfile.mockRejectedValueOnce(failure)
    await store.setToken('tok-x')
    expect(store.user).toBeNull()
    expect(store.token).toBe(token)
    expect(getToken('auth_token')).toBe(token)
    expect(localStorage.getItem('user_info')).toBeNull()
  })
})

describe('account changes', () => {
  it('stores the updated user, or reports the failure and rethrows', async () => {
    const store = await signedInAs(ann, 'tok-ann')
    api.updateProfile.mockResolvedValueOnce(ok({ user: { ...ann, nickname: 'A2' } }))
    await store.updateProfile({ nickname: 'A2' })
    expect(JSON.parse(localStorage.getItem('user_info')!).nickname).toBe('A2')

    api.updateProfile.mockResolvedValueOnce({ success: false })
    await expect(store.updateProfile({ nickname: 'A3' })).rejects.toThrow('更新用户信息失败')
    expect(store.error).toBe('更新用户信息失败')
    expect(store.user?.nickname).toBe('A2')
  })

  it('does nothing while signed out', async () => {
    const store = useAuthStore()
    await expect(store.updateTagColors({ '#a': '#000000' })).resolves.toBeUndefined()
    expect(api.updateTagColors).not.toHaveBeenCalled()
  })

  it.each([
    ['no colours yet', {}, { '#life': '#1f77b4', '#work': '#ff7f0e' }],
    ['only work coloured', { '#work': '#000000' }, { '#work': '#000000', '#life': '#1f77b4' }],
    ['both coloured', { '#work': '#000000', '#life': '#111111' }, null],
  ])('gives new root tags palette colours with %s', async (_name, existing, saved) => {
    const store = await signedInAs({ ...ann, tagColors: existing }, 'tok-ann')
    api.updateTagColors.mockImplementation(async (map) => ok({ tagColors: map }))
    await store.autoAssignTagDefaultColors(['#work', '#life/home', '#life/sport'])
    if (saved === null) expect(api.updateTagColors).not.toHaveBeenCalled()
    else expect(api.updateTagColors.mock.calls).toEqual([[saved]])
  })

  it('names a user without nickname or e-mail "用户"', async () => {
    const store = await signedInAs({ id: 3, email: '', nickname: '' }, 'tok-3')
    expect(store.userNickname).toBe('用户')
  })

  it("cuts days in the signed-in user's zone", async () => {
    await signedInAs({ ...ann, timezone: 'Europe/Paris', settings: { timezone: 'auto' } }, 'tok-ann')
    expect(getUserTimezone()).toBe('Europe/Paris')
  })
})


describe('another window changing the session', () => {
  // What the other window writes lands in the shared storage; the change event then reaches this one.
  const announce = (key: string | null) => window.dispatchEvent(new StorageEvent('storage', { key }))
  // The profile answer is taken in within microtasks; one macrotask later they have all run.
  const afterPendingWork = () => new Promise((resolve) => setTimeout(resolve, 0))

  it('signs this window out with it and tells the listeners once', async () => {
    const store = await signedInAs(ann, 'tok-ann')
    const heard = vi.fn()
    store.onSignedOutElsewhere(heard)
    await authStorage.clearAuthInfo()
    announce('auth_token')
    expect([store.user, store.token, store.isAuthenticated]).toEqual([null, null, false])
    announce('user_info')
    expect(heard).toHaveBeenCalledOnce()
    expect(api.getProfile).toHaveBeenCalledOnce()
  })

  it("switches to the other window's account at once and re-reads its profile", async () => {
    await signedInAs(bob, 'tok-bob')
    const store = await signedInAs(ann, 'tok-ann')
    let answer!: (v: unknown) => void
    api.getProfile.mockReturnValueOnce(new Promise((resolve) => (answer = resolve)) as never)
    await authStorage.switchToAccount(2)
    announce('auth_token')
    // Never Ann's name beside Bob's token, not even while the profile is on its way.
    expect([store.token, store.user?.id]).toEqual(['tok-bob', 2])
    answer(ok({ user: { ...bob, nickname: 'Bob' } }))
    await afterPendingWork()
    expect(store.user?.nickname).toBe('Bob')
  })

  it('holds no user for a token handed over elsewhere until its profile answers', async () => {
    const store = await signedInAs(ann, 'tok-ann')
    api.getProfile.mockResolvedValueOnce(ok({ user: bob }))
    await authStorage.adoptToken('tok-new')
    announce('auth_token')
    expect([store.token, store.user]).toEqual(['tok-new', null])
    await afterPendingWork()
    expect(store.user).toEqual(bob)
  })

  it("takes the other window's newer copy of the same account, but never another account's", async () => {
    const store = await signedInAs(ann, 'tok-ann')
    localStorage.setItem('user_info', JSON.stringify({ ...ann, settings: { customTags: ['读书'] } }))
    announce('user_info')
    expect(store.user?.settings?.customTags).toEqual(['读书'])
    localStorage.setItem('user_info', JSON.stringify(bob))
    announce('user_info')
    expect(store.user?.id).toBe(1)
  })
})

describe('writing settings', () => {
  it('merges into the settings as the service holds them now, not as this window loaded them', async () => {
    const store = await signedInAs({ ...ann, settings: { customTags: ['a'] } }, 'tok-ann')
    api.getProfile.mockResolvedValueOnce(ok({ user: { ...ann, settings: { customTags: ['a', 'b'] } } }))
    api.updateProfile.mockImplementationOnce(async (changes) => ok({ user: { ...ann, settings: changes.settings } }))
    await store.updateSettings((current) => ({ customTags: [...(current.customTags ?? []), 'c'] }))
    expect(api.updateProfile).toHaveBeenCalledWith({ settings: { customTags: ['a', 'b', 'c'] } })
    expect(store.user?.settings?.customTags).toEqual(['a', 'b', 'c'])
  })

  it('writes nothing when the fresh settings need no change, yet keeps the fresh copy', async () => {
    const store = await signedInAs(ann, 'tok-ann')
    api.getProfile.mockResolvedValueOnce(ok({ user: { ...ann, settings: { openRecord: null } } }))
    await store.updateSettings(() => null)
    expect(api.updateProfile).not.toHaveBeenCalled()
    expect(store.user?.settings).toEqual({ openRecord: null })
  })

  it('refuses the write when the account changed meanwhile', async () => {
    const store = await signedInAs(ann, 'tok-ann')
    api.getProfile.mockResolvedValueOnce(ok({ user: bob }))
    await expect(store.updateSettings(() => ({ openRecord: null }))).rejects.toThrow('登录状态已变化')
    expect(api.updateProfile).not.toHaveBeenCalled()
    expect(store.user?.id).toBe(1)
  })
})
