// @vitest-environment happy-dom
import { flushPromises, mount } from '@vue/test-utils'
import { createPinia, setActivePinia } from 'pinia'
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest'
import { createMemoryHistory, type Router } from 'vue-router'
import App from './App.vue'
import { apiClient } from './api/apiClient'
import { answerWith } from './api/fakeAdapter'
import { appI18n } from './i18n/appI18n'
import { createAppRouter } from './router/appRouter'
import { useAuthStore } from './stores/auth'
import type { User } from './session/user'
import FocusTimerModal from '@/features/focus/FocusTimerModal.vue'

// The pages themselves are not what the root decides: a stand-in for every view keeps each
// navigation within a few flushes, however slowly a loaded machine would compile the real ones.
vi.mock('./router/routeViews', () => ({
  viewLoader: (name: string) => async () => ({ name, render: () => null }),
}))

const mounted: { unmount(): void }[] = []

// The root loads its frame, dialogs and widgets on demand. Once their modules are cached, each
// lazy level renders within a flush; the bell sits inside the frame, so it takes a second one.
// Compiling them is the slow part on a loaded machine: it happens here, once, with room to spare.
beforeAll(async () => {
  await Promise.all([
    import('./frame/AppShell.vue'),
    import('./frame/AccountSwitcher.vue'),
    import('./notifications/NotificationBell.vue'),
    import('./components/VersionUpdateModal.vue'),
    import('@/features/auth/MarketingFooter.vue'),
    import('@/features/assistant/AssistantWidget.vue'),
    import('@/features/focus/FocusTimerModal.vue'),
  ])
}, 120_000)

/** Resolves when the router has settled on `path`. */
function arrival(router: Router, path: string): Promise<void> {
  return new Promise((resolve) => {
    const stop = router.afterEach((to, _from, failure) => {
      if (!failure && to.path === path) {
        stop()
        resolve()
      }
    })
  })
}

async function settle(): Promise<void> {
  for (let round = 0; round < 3; round++) await flushPromises()
}

const longTimeUser = { id: 7, email: 'a@velquora.test', nickname: '阿青', createdAt: '2025-03-01T09:00:00+08:00' } as User

async function mountAt(path: string, user: User | null = longTimeUser) {
  const pinia = createPinia()
  setActivePinia(pinia)
  const auth = useAuthStore()
  if (user) {
    auth.user = user
    auth.token = 'tok-7'
  }
  const logout = vi.spyOn(auth, 'logout').mockImplementation(async () => {
    auth.user = null
    auth.token = null
  })
  const router = createAppRouter({ history: createMemoryHistory(), hasAdminToken: () => true, afterNavigation: () => {} })
  await router.push(path)
  const wrapper = mount(App, { global: { plugins: [pinia, router, appI18n] }, attachTo: document.body })
  mounted.push(wrapper)
  await settle()
  return { wrapper, router, auth, logout }
}

beforeEach(() => {
  vi.useFakeTimers()
  localStorage.clear()
  // The root's bell and profile loads must never reach the real product service from a test.
  answerWith(apiClient, () => 'network-error')
  vi.stubGlobal('fetch', vi.fn(async () => Promise.reject(new TypeError('offline in tests'))))
})

afterEach(() => {
  mounted.splice(0).forEach((wrapper) => wrapper.unmount())
  vi.useRealTimers()
  document.body.innerHTML = ''
})

describe('the expired-session dialog', () => {
  it('opens on auth:token-expired over a bare page, and its button signs out and opens /login', async () => {
    const { router, logout } = await mountAt('/help', null)
    window.dispatchEvent(new CustomEvent('auth:token-expired', { detail: { error: {} } }))
    window.dispatchEvent(new CustomEvent('auth:token-expired', { detail: { error: {} } }))
    await settle()
    expect(document.querySelectorAll('.session-expired')).toHaveLength(1)
    const dialog = document.querySelector<HTMLDialogElement>('dialog.session-expired')!
    expect(dialog.querySelector('h2')?.textContent).toBe('登录已过期')
    // Modal, so the page behind takes neither focus nor clicks; Escape does not close it.
    expect(dialog.open).toBe(true)
    expect(dialog.dispatchEvent(new Event('cancel', { cancelable: true }))).toBe(false)
    expect(document.activeElement).toBe(dialog.querySelector('button'))

    const atLogin = arrival(router, '/login')
    dialog.querySelector('button')!.click()
    await atLogin
    await settle()
    expect(logout).toHaveBeenCalledOnce()
    expect(document.querySelector('.session-expired')).toBeNull()
  })
})

describe('a sign-out in another window', () => {
  // Nothing is stored in these tests, so any session change announced finds the session gone.
  const announced = () => window.dispatchEvent(new StorageEvent('storage', { key: 'auth_token' }))

  it('signs this window out and leaves its signed-in page for the landing page', async () => {
    const { router, auth } = await mountAt('/todo')
    const atHome = arrival(router, '/')
    announced()
    await atHome
    expect(auth.isAuthenticated).toBe(false)
  })

  it('leaves a public page where it is', async () => {
    const { router, auth } = await mountAt('/guide')
    announced()
    await settle()
    expect([auth.isAuthenticated, router.currentRoute.value.path]).toEqual([false, '/guide'])
  })
})

describe("the what's-new dialog", () => {
  it('opens 1.5 s after start for an account older than the release', async () => {
    await mountAt('/todo')
    vi.advanceTimersByTime(1499)
    await settle()
    expect(document.querySelector('.version-update')).toBeNull()
    vi.advanceTimersByTime(1)
    await settle()
    expect(document.querySelector('.version-update-eyebrow')?.textContent?.trim()).toBe('溪笺 Velquora · 版本更新')
    expect(document.body.style.overflow).toBe('hidden')
  })

  it.each([
    ['an admin page', '/admin/dashboard', longTimeUser],
    ['an account made at the release start', '/todo', { ...longTimeUser, createdAt: '2026-10-19T00:00:00+08:00' }],
    ['a signed-out visitor', '/guide', null],
  ])('stays closed on %s', async (_name, path, user) => {
    await mountAt(path, user)
    vi.advanceTimersByTime(1500)
    await settle()
    expect(document.querySelector('.version-update')).toBeNull()
  })

  it('marks the release viewed and opens its notes in help', async () => {
    const { router } = await mountAt('/todo')
    vi.advanceTimersByTime(1500)
    await settle()
    document.querySelector<HTMLButtonElement>('.version-update-actions .btn-link')!.click()
    await settle()
    expect(localStorage.getItem('last_viewed_version')).toBe('3.0.3')
    expect(router.currentRoute.value.fullPath).toBe('/help?section=version-updates&anchor=web-version-3-0-3')
    expect(document.querySelector('.version-update')).toBeNull()
    expect(document.body.style.overflow).toBe('')
  })

  it('only closes on "稍后再看", so it is offered again next time', async () => {
    await mountAt('/todo')
    vi.advanceTimersByTime(1500)
    await settle()
    document.querySelector<HTMLButtonElement>('.version-update-actions .btn-outline-secondary')!.click()
    await settle()
    expect(document.querySelector('.version-update')).toBeNull()
    expect(localStorage.getItem('last_viewed_version')).toBeNull()
  })
})

describe('what the root renders', () => {
  it.each([
    ['/todo', true, '.bv-frame', false],
    ['/guide', false, '.bv-frame', true],
    ['/', false, null, false],
    ['/login', false, null, false],
    ['/admin/dashboard', true, '.admin-container', false],
  ])('%s signed in %s', async (path, signedIn, container, footer) => {
    const { wrapper } = await mountAt(path, signedIn ? longTimeUser : null)
    if (container) expect(wrapper.find(container).exists()).toBe(true)
    else expect(wrapper.find('.bv-frame').exists() || wrapper.find('.admin-container').exists()).toBe(false)
    expect(wrapper.find('.marketing-footer').exists()).toBe(footer)
  })

  it('mounts the assistant and focus timer for a signed-in user, but not the assistant on admin pages', async () => {
    const onTodo = await mountAt('/todo')
    expect([onTodo.wrapper.find('.bv-assistant').exists(), onTodo.wrapper.findComponent(FocusTimerModal).exists()])
      .toEqual([true, true])
    const onAdmin = await mountAt('/admin/dashboard')
    expect(onAdmin.wrapper.find('.bv-assistant').exists()).toBe(false)
  })

  it('looks for a stored focus session again when the account switches', async () => {
    const startedMs = Date.now() - 10 * 60_000
    localStorage.setItem('bv_focus_session', JSON.stringify({
      accountId: 8, todoId: null, todoTitle: '八号的专注', currentTodo: { title: '八号的专注' }, mode: 'custom', customMinutes: 25, freeLimitMinutes: 180,
      phaseStartMs: startedMs, workAccMs: 0, recordedWorkMs: 0, pomodoroPhase: 'work', workCount: 0, sessionStartMs: startedMs,
    }))
    const { auth } = await mountAt('/todo')
    await settle()
    expect(document.querySelector('.bv-focus-restore')).toBeNull()
    auth.token = 'tok-8'
    auth.user = { ...longTimeUser, id: 8, email: 'b@velquora.test' }
    await settle()
    expect(document.querySelector('.bv-focus-restore')?.textContent).toContain('「八号的专注」')
  })
})
