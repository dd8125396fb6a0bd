// @vitest-environment happy-dom
import { flushPromises, mount } from '@vue/test-utils'
import { createPinia, setActivePinia } from 'pinia'
import { beforeEach, describe, expect, it } from 'vitest'
import { defineComponent, h, nextTick, ref } from 'vue'
import { createMemoryHistory, createRouter } from 'vue-router'
import { appI18n } from '@/core/i18n/appI18n'
import AppShell from './AppShell.vue'
import AppSidebar from './AppSidebar.vue'
import { SIDEBAR_COLLAPSED_KEY } from './sidebarCollapsed'
import ThemeToolbarOutlet from './ThemeToolbarOutlet.vue'
import { themeToolbarKey } from './themeToolbarKey'
import WorkspaceModal from './WorkspaceModal.vue'

const Blank = defineComponent({ render: () => h('div') })

async function routerAt(path: string) {
  const router = createRouter({
    history: createMemoryHistory(),
    routes: ['/', '/app', '/todo', '/tags', '/tags/:rest(.*)', '/community', '/achievement'].map((p) => ({ path: p, component: Blank })),
  })
  await router.push(path)
  return router
}

beforeEach(() => {
  localStorage.clear()
  document.body.innerHTML = ''
  setActivePinia(createPinia())
})

describe('AppShell', () => {
  it('starts collapsed on a first visit, and an expansion is stored and survives a remount', async () => {
    const router = await routerAt('/app')
    const mountShell = () => mount(AppShell, { props: { isAuthenticated: true }, global: { plugins: [router, appI18n] } })
    const first = mountShell()
    expect(first.get('[data-app-shell]').classes()).toContain('is-collapsed')
    const toggle = first.get('.bv-sidebar__toggle')
    expect(toggle.attributes('aria-label')).toBe('展开菜单')
    expect(toggle.attributes('aria-expanded')).toBe('false')
    await toggle.trigger('click')
    expect(localStorage.getItem(SIDEBAR_COLLAPSED_KEY)).toBe('0')
    expect(first.get('.bv-sidebar__toggle').attributes('aria-label')).toBe('收起菜单')
    first.unmount()
    const second = mountShell()
    expect(second.get('[data-app-shell]').classes()).not.toContain('is-collapsed')
  })

  it('shows a sign-in button instead of the account block when signed out', async () => {
    const router = await routerAt('/')
    const shell = mount(AppShell, { props: { isAuthenticated: false }, global: { plugins: [router, appI18n] } })
    expect(shell.find('.bv-sidebar__user').exists()).toBe(false)
    await shell.get('.bv-sidebar__login').trigger('click')
    expect(shell.emitted('login')).toHaveLength(1)
  })
})

describe('AppSidebar', () => {
  it.each([
    ['/tags/mind-map', '/tags'],
    ['/app', '/app'],
  ])('on %s marks only %s', async (path, active) => {
    const router = await routerAt(path)
    const bar = mount(AppSidebar, { props: { collapsed: false, authenticated: true, unread: 0 }, global: { plugins: [router, appI18n] } })
    const on = bar.findAll('.bv-sidebar__nav .on')
    expect(on.map((a) => a.attributes('href'))).toEqual([active])
    expect(on[0]!.attributes('aria-current')).toBe('page')
  })

  it.each([
    [120, '交流，120 条未读更新', '99+'],
    [3, '交流，3 条未读更新', '3'],
    [0, '交流', undefined],
  ])('labels the community entry for %i unread', async (unread, label, badge) => {
    const router = await routerAt('/app')
    const bar = mount(AppSidebar, { props: { collapsed: true, authenticated: true, unread }, global: { plugins: [router, appI18n] } })
    const entry = bar.get('.bv-sidebar__community')
    expect(entry.attributes('aria-label')).toBe(label)
    expect(entry.find('.bv-sidebar__badge').exists() ? entry.get('.bv-sidebar__badge').text() : undefined).toBe(badge)
  })
})

describe('ThemeToolbarOutlet', () => {
  it('registers itself and clears the place only while it still holds it', async () => {
    const target = ref<HTMLElement | null>(null)
    const first = mount(ThemeToolbarOutlet, { global: { provide: { [themeToolbarKey as symbol]: target } } })
    expect(target.value).toBe(first.element)
    const second = mount(ThemeToolbarOutlet, { global: { provide: { [themeToolbarKey as symbol]: target } } })
    first.unmount()
    expect(target.value).toBe(second.element)
    second.unmount()
    expect(target.value).toBeNull()
  })
})

describe('WorkspaceModal', () => {
  const mountModal = (open: boolean, returnFocus?: HTMLElement) =>
    mount(WorkspaceModal, { props: { open, title: '下载与安装', returnFocus }, global: { plugins: [appI18n] }, attachTo: document.body })

  it('opens as a modal and gives focus back when it closes', async () => {
    const button = document.createElement('button')
    document.body.append(button)
    const modal = mountModal(false, button)
    await modal.setProps({ open: true })
    await flushPromises()
    const dialog = document.querySelector('dialog')!
    expect(dialog.open).toBe(true)
    expect(dialog.querySelector('.workspace-modal__close')!.getAttribute('aria-label')).toBe('关闭下载与安装')
    await modal.setProps({ open: false })
    expect(dialog.open).toBe(false)
    expect(document.activeElement).toBe(button)
  })

  it('drops an opening that was closed before it could show', async () => {
    const modal = mountModal(false)
    modal.setProps({ open: true })
    modal.setProps({ open: false })
    await flushPromises()
    await nextTick()
    expect(document.querySelector('dialog')!.open).toBe(false)
  })

  it('turns Escape and a backdrop click into close', async () => {
    const modal = mountModal(true)
    await flushPromises()
    const dialog = document.querySelector('dialog')!
    const cancel = new Event('cancel', { cancelable: true })
    dialog.dispatchEvent(cancel)
    expect(cancel.defaultPrevented).toBe(true)
    dialog.dispatchEvent(new MouseEvent('click', { bubbles: true }))
    dialog.querySelector('.workspace-modal__body')!.dispatchEvent(new MouseEvent('click', { bubbles: true }))
    expect(modal.emitted('close')).toHaveLength(2)
  })
})
