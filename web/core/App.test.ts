// @vitest-environment happy-dom
import { flushPromises, mount } from '@vue/test-utils'
import { createPinia, setActivePinia } from 'pinia'
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest'
import { createMemoryHistory } from 'vue-router'
import App from './App.vue'
import { apiClient } from './api/apiClient'
import { answerWith } from './api/fakeAdapter'
import { appI18n } from './i18n/appI18n'
import { createAppRouter } from './router/appRouter'
import { useAuthStore } from './stores/auth'
import type { User } from './session/user'

const mounted: { unmount(): void }[] = []

// The root loads its frame, dialogs and widgets on demand. Once their modules are cached, each
// lazy level renders within a flush; the bell sits inside the frame, so it takes a second one.
beforeAll(async () => {
  await Promise.all([
    import('./frame/AppShell.vue'),
    import('./frame/AccountSwitcher.vue'),
    import('./notifications/NotificationBell.vue'),
    import('./components/VersionUpdateModal.vue'),
    import('@/features/auth/MarketingFooter.vue'),
    import('@/features/assistant/AssistantWidget.vue'),
    import('@/features/focus/FocusTimerModal.vue'),
    // The tests open /todo, whose page is large; a cold transform on a busy machine outlasts a test.
    import('@/features/todos/TodoView.vue'),
  ])
}, 60_000)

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
    expect(document.querySelector('.session-expired h2')?.textContent).toBe('登录已过期')

    document.querySelector<HTMLButtonElement>('.session-expired button')!.click()
    await settle()
    expect(logout).toHaveBeenCalledOnce()
    // The sign-in view loads on demand, so the navigation settles after more than one tick.
    await vi.waitFor(() => expect(router.currentRoute.value.path).toBe('/login'), { timeout: 10_000 })
    expect(document.querySelector('.session-expired')).toBeNull()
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
    expect([onTodo.wrapper.find('[data-stand-in="AssistantWidget"]').exists(), onTodo.wrapper.find('[data-stand-in="FocusTimerModal"]').exists()])
      .toEqual([true, true])
    const onAdmin = await mountAt('/admin/dashboard')
    expect(onAdmin.wrapper.find('[data-stand-in="AssistantWidget"]').exists()).toBe(false)
  })
})
