import { describe, expect, it, vi } from 'vitest'
import { createMemoryHistory, createRouter, START_LOCATION, type RouteLocationNormalized } from 'vue-router'
import { guardNavigation, type SessionPort } from './navigationGuard'
import { createNavigationThrottle } from './navigationThrottle'
import { routes } from './routes'

const router = createRouter({ history: createMemoryHistory(), routes })
const at = (path: string) => router.resolve(path) as RouteLocationNormalized

function fakeSession(signedIn: boolean, overrides: Partial<SessionPort> = {}) {
  const state = { user: signedIn ? { id: 7 } : null, token: signedIn ? 'tok-7' : null }
  return {
    get user() { return state.user },
    get token() { return state.token },
    get isAuthenticated() { return Boolean(state.user && state.token) },
    initAuth: vi.fn(),
    setToken: vi.fn(async (token: string) => {
      state.token = token
      state.user = { id: 8 }
    }),
    ...overrides,
  }
}

function guard(path: string, { signedIn = false, admin = false, from = START_LOCATION as RouteLocationNormalized } = {}) {
  const session = fakeSession(signedIn)
  const deps = { session: () => session, hasAdminToken: () => admin, throttle: createNavigationThrottle(() => 0) }
  return { session, decision: guardNavigation(at(path), from, deps) }
}

describe('guardNavigation: who may enter', () => {
  it.each([
    ['a signed-out visitor on a protected page goes to the landing page', '/settings', false, false, '/'],
    ['a signed-out visitor may read the sign-in page', '/login', false, false, true],
    ['a signed-out visitor may read help', '/HELP/', false, false, true],
    ['an unknown address has no flags and passes', '/nowhere', false, false, true],
    ['a signed-in user on the landing page goes to the app', '/', true, false, '/app'],
    ['a signed-in user on the sign-in page goes to the app', '/login', true, false, '/app'],
    ['a signed-in user may open the guide', '/guide', true, false, true],
    ['the console without an admin token goes to the admin sign-in', '/admin/dashboard', true, false, '/admin/login'],
    ['the console with an admin token needs no user session', '/admin/dashboard', false, true, true],
    ['the admin sign-in with an admin token goes to the console', '/admin/login', false, true, '/admin/dashboard'],
    ['a token without source ios is ignored', '/todo?token=abc', false, false, '/'],
    ['a hand-off with an empty token is ignored', '/todo?token=&source=ios', false, false, '/'],
  ])('%s', async (_name, path, signedIn, admin, expected) => {
    await expect(guard(path, { signedIn, admin }).decision).resolves.toEqual(expected)
  })

  it('lets the shared review through untouched, whatever its case, slash or query', async () => {
    const { session, decision } = guard('/Business-Review/SHARED/?token=abc&source=ios')
    await expect(decision).resolves.toBe(true)
    expect(session.initAuth).not.toHaveBeenCalled()
    expect(session.setToken).not.toHaveBeenCalled()
  })

  it('restores the session only when the store holds neither user nor token', async () => {
    const empty = guard('/app')
    await empty.decision
    expect(empty.session.initAuth).toHaveBeenCalledOnce()
    const signedIn = guard('/app', { signedIn: true })
    await signedIn.decision
    expect(signedIn.session.initAuth).not.toHaveBeenCalled()
  })
})

describe('guardNavigation: mobile hand-off', () => {
  it('adopts the token, then replaces the loaded address with one without token and source', async () => {
    const { session, decision } = guard('/todo?token=t-ios&source=ios&date=2026-10-19#today')
    await expect(decision).resolves.toEqual({ path: '/todo', query: { date: '2026-10-19' }, hash: '#today', replace: true })
    expect(session.setToken).toHaveBeenCalledWith('t-ios')
  })

  it('takes the token out of the address bar before it waits for the profile', async () => {
    let answer!: () => void
    const session = fakeSession(false, { setToken: vi.fn(() => new Promise<void>((resolve) => (answer = resolve))) })
    const replaceAddress = vi.fn()
    const deps = { session: () => session, hasAdminToken: () => false, throttle: createNavigationThrottle(() => 0), replaceAddress }
    const decision = guardNavigation(at('/todo?token=t-ios&source=ios&date=2026-10-19'), START_LOCATION, deps)
    expect(replaceAddress).toHaveBeenCalledWith({ path: '/todo', query: { date: '2026-10-19' }, hash: '' })
    answer()
    await expect(decision).resolves.toMatchObject({ path: '/todo', replace: true })
    // Inside the app the token address was never written: nothing to take out.
    replaceAddress.mockClear()
    const inApp = guardNavigation(at('/todo?token=t-ios&source=ios'), at('/help'), deps)
    answer()
    await inApp
    expect(replaceAddress).not.toHaveBeenCalled()
  })

  it('goes on after a refused token and never logs the token', async () => {
    const error = Object.assign(new Error('Request failed with status code 401'), {
      config: { headers: { Authorization: 'Bearer t-secret' } },
    })
    const session = fakeSession(false, { setToken: vi.fn().mockRejectedValue(error) })
    const log = vi.spyOn(console, 'error').mockImplementation(() => {})
    const deps = { session: () => session, hasAdminToken: () => false, throttle: createNavigationThrottle(() => 0) }
    await expect(guardNavigation(at('/todo?token=t-secret&source=ios'), START_LOCATION, deps)).resolves.toMatchObject({
      path: '/todo',
      query: {},
    })
    expect(log).toHaveBeenCalledWith('❌ [路由守卫] iOS自动登录失败:', expect.objectContaining({ message: 'Request failed with status code 401' }))
    expect(JSON.stringify(log.mock.calls)).not.toContain('t-secret')
  })
})

describe('guardNavigation: throttle', () => {
  it.each([
    ['a second page 100 ms after the last accepted one is cancelled', '/todo', '/diary', 100, false],
    ['a page 300 ms after the last accepted one goes through', '/todo', '/diary', 300, true],
    ['leaving the landing page is never throttled', '/', '/diary', 100, true],
    ['changing only the query is never throttled', '/todo', '/todo?date=2026-10-19', 100, true],
  ])('%s', async (_name, from, to, later, expected) => {
    let now = 1000
    const session = fakeSession(true)
    const deps = { session: () => session, hasAdminToken: () => false, throttle: createNavigationThrottle(() => now) }
    await expect(guardNavigation(at('/todo'), at('/app'), deps)).resolves.toBe(true)
    now += later
    await expect(guardNavigation(at(to), at(from), deps)).resolves.toBe(expected)
  })

  it('never cancels a navigation the app makes itself', async () => {
    let now = 0
    const session = fakeSession(true)
    const throttle = createNavigationThrottle(() => now)
    const deps = { session: () => session, hasAdminToken: () => false, throttle }
    await guardNavigation(at('/todo'), at('/app'), deps)
    now = 50
    await expect(throttle.exempt(() => guardNavigation(at('/diary'), at('/todo'), deps))).resolves.toBe(true)
    await expect(guardNavigation(at('/diary'), at('/todo'), deps)).resolves.toBe(false)
  })

  it("exempts only the app's own navigation, not a click made while it is under way", async () => {
    let now = 0
    const throttle = createNavigationThrottle(() => now)
    expect(throttle.accept()).toBe(true)
    now = 50
    let settle!: () => void
    const own = throttle.exempt(async () => {
      expect(throttle.accept()).toBe(true)
      await new Promise<void>((resolve) => (settle = resolve))
    })
    expect(throttle.accept()).toBe(false)
    settle()
    await own
    // A pass the app's navigation never used is gone once it settles.
    await throttle.exempt(async () => {})
    expect(throttle.accept()).toBe(false)
  })
})
