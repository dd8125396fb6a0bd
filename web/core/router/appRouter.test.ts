import { beforeAll, describe, expect, it, vi } from 'vitest'
import { createMemoryHistory } from 'vue-router'
import { createAppRouter, navigateAfterSessionChange } from './appRouter'
import type { SessionPort } from './navigationGuard'

// Navigations wait for the lazy page; load the large pages once, so that no test pays their cold transform.
beforeAll(() => Promise.all([import('@/features/todos/TodoView.vue'), import('@/features/capture/TimeRecordView.vue')]), 60_000)

function setup({ signedIn = true, history = createMemoryHistory() } = {}) {
  const clock = { now: 10_000 }
  const state = { user: signedIn ? ({ id: 1 } as unknown) : null, token: signedIn ? 'tok-1' : null as string | null }
  const session: SessionPort = {
    get user() { return state.user },
    get token() { return state.token },
    get isAuthenticated() { return Boolean(state.user && state.token) },
    initAuth: () => {},
    setToken: async (token) => {
      state.token = token
      state.user = { id: 2 }
    },
  }
  const visited: string[] = []
  const router = createAppRouter({
    history,
    clock: () => clock.now,
    session: () => session,
    hasAdminToken: () => false,
    afterNavigation: (path) => visited.push(path),
  })
  const signOut = () => {
    state.user = null
    state.token = null
  }
  return { router, clock, state, visited, signOut }
}

describe('the app router', () => {
  it('completes the mobile hand-off of a page load, with the token gone from address and history', async () => {
    const history = createMemoryHistory()
    history.replace('/todo?token=t-ios&source=ios&date=2026-10-19')
    const { router, state } = setup({ signedIn: false, history })
    await router.push(history.location)
    expect(router.currentRoute.value.fullPath).toBe('/todo?date=2026-10-19')
    expect(history.location).toBe('/todo?date=2026-10-19')
    expect(state.token).toBe('t-ios')
  })

  it('keeps the page before when the hand-off address is opened inside the app', async () => {
    const { router, clock } = setup({ signedIn: false })
    await router.push('/help')
    await router.push('/todo?token=t-ios&source=ios')
    expect(router.currentRoute.value.fullPath).toBe('/todo')
    clock.now += 1000
    router.back()
    await vi.waitFor(() => expect(router.currentRoute.value.fullPath).toBe('/help'))
  })

  it('cancels a second page 100 ms after the last and keeps the address on the current one', async () => {
    const { router, clock, visited } = setup()
    await router.push('/app')
    await router.push('/todo')
    clock.now += 100
    await router.push('/diary')
    expect(router.currentRoute.value.path).toBe('/todo')
    clock.now += 200
    await router.push('/diary')
    expect(router.currentRoute.value.path).toBe('/diary')
    expect(visited).toEqual(['/app', '/todo', '/diary'])
  })

  it('opens the sign-in page right after a sign-out, however soon after the last click', async () => {
    const { router, clock, signOut } = setup()
    await router.push('/app')
    await router.push('/todo')
    clock.now += 20
    signOut()
    await navigateAfterSessionChange(router, '/login')
    expect(router.currentRoute.value.path).toBe('/login')
  })

  it.each([
    ['/timeline?date=2026-10-19', '/app?date=2026-10-19&view=list'],
    ['/timeline?view=week#now', '/app?view=week#now'],
    ['/insights', '/analytics?tab=ov'],
    ['/pattern-analysis', '/analytics?tab=rh'],
    ['/tags-lab', '/tags'],
  ])('redirects %s to %s', async (from, to) => {
    const { router } = setup()
    await router.push(from)
    expect(router.currentRoute.value.fullPath).toBe(to)
  })
})
