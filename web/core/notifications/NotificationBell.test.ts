// @vitest-environment happy-dom
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { flushPromises, mount, type VueWrapper } from '@vue/test-utils'
import { createPinia, setActivePinia } from 'pinia'
import { createMemoryHistory, createRouter } from 'vue-router'

const api = vi.hoisted(() => ({ getAll: vi.fn(), markRead: vi.fn(), activity: vi.fn(), todos: vi.fn() }))
vi.mock('@/core/api/services/notificationsApi', () => ({ notificationsApi: { getAll: api.getAll, markRead: api.markRead } }))
vi.mock('./communityActivityApi', () => ({ communityActivityApi: { activity: api.activity } }))
vi.mock('@/core/api/fetchClient', () => ({ fetchClient: { request: api.todos } }))
vi.mock('@/core/session/tokenStorage', () => ({ getToken: () => 'tok', setToken: async () => {}, removeToken: async () => {} }))

import { useAuthStore } from '@/core/stores/auth'
import type { User } from '@/core/session/user'
import NotificationBell from './NotificationBell.vue'
import { placeBellPanel } from './bellPanelPlacement'
import { centerRows, previewText, relativeDate } from './notificationRows'
import { resetNotificationsForTests } from './useNotifications'
import { resetRemindersForTests } from './useReminders'

const CURSOR = '2026-10-20T02:00:00.000Z'
const notice = (id: number, extra: object = {}) => ({
  id, title: `公告${id}`, content: '内容', publisherName: '运营团队', publishedAt: '2026-10-20T09:00:00+08:00', isActive: true, isRead: false, ...extra,
})

let wrapper: VueWrapper | undefined
let router: ReturnType<typeof createRouter>

function mountBell(props: Record<string, unknown> = {}) {
  wrapper = mount(NotificationBell, { props, attachTo: document.body, global: { plugins: [router] } })
  return wrapper
}

beforeEach(async () => {
  vi.useFakeTimers({ toFake: ['Date', 'setInterval', 'clearInterval'] })
  vi.setSystemTime(new Date(2026, 9, 20, 15, 0))
  document.body.innerHTML = ''
  localStorage.clear()
  setActivePinia(createPinia())
  resetNotificationsForTests()
  resetRemindersForTests()
  for (const fn of Object.values(api)) fn.mockReset()
  api.getAll.mockResolvedValue({ success: true, data: { notifications: [notice(1), notice(2, { isRead: true })] } })
  api.activity.mockResolvedValue({ cursor: CURSOR, counts: { messages: 3 } })
  api.todos.mockResolvedValue([])
  router = createRouter({ history: createMemoryHistory(), routes: [{ path: '/:any(.*)*', component: { render: () => null } }] })
  await router.push('/app')
  const auth = useAuthStore()
  auth.user = { id: 1, email: 'a@x.test', nickname: '' } as User
  auth.token = 'tok'
})
afterEach(() => {
  wrapper?.unmount()
  wrapper = undefined
  vi.useRealTimers()
})

describe('NotificationBell', () => {
  it('counts announcements, messages and reminders and refreshes every minute', async () => {
    const bell = mountBell({ monitorOnly: true })
    await flushPromises()
    expect(bell.html()).toBe('<!--v-if-->')
    expect(bell.emitted('unread-change')!.at(-1)).toEqual([4])

    vi.setSystemTime(new Date(2026, 9, 20, 21, 0))
    api.activity.mockResolvedValue({ cursor: CURSOR, counts: { messages: 0 } })
    await vi.advanceTimersByTimeAsync(60_000)
    await flushPromises()
    expect(api.getAll).toHaveBeenCalledTimes(2)
    expect(bell.emitted('unread-change')!.at(-1)).toEqual([2])
  })

  it('shows "99+" past 99 unread', async () => {
    api.activity.mockResolvedValue({ cursor: CURSOR, counts: { messages: 149 } })
    const bell = mountBell()
    await flushPromises()
    const button = bell.get('button.bv-bell')
    expect(button.get('.bv-bell__badge').text()).toBe('99+')
    expect(button.attributes('title')).toBe('150 条未读通知')
    expect(button.attributes('aria-label')).toBe('系统通知，150 条未读')
  })

  it('does no loading and no timers when passive', async () => {
    mountBell({ passive: true })
    await vi.advanceTimersByTimeAsync(120_000)
    expect(api.getAll).not.toHaveBeenCalled()
    expect(api.activity).not.toHaveBeenCalled()
  })

  it('opens a reminder\'s route from the panel and dismisses it', async () => {
    vi.setSystemTime(new Date(2026, 9, 20, 12, 0))
    const bell = mountBell()
    await flushPromises()
    await bell.get('button.bv-bell').trigger('click')
    const row = document.querySelector<HTMLButtonElement>('.bv-bell-row.is-reminder .bv-bell-row__main')!
    expect(row.textContent).toContain('午间提醒')
    row.click()
    await flushPromises()
    expect(router.currentRoute.value.fullPath).toBe('/app')
    expect(bell.emitted('navigate')).toHaveLength(1)
    expect(document.querySelector('.bv-bell-panel')).toBeNull()
    expect(JSON.parse(localStorage.getItem('bv_reminder_dismissed')!)).toEqual(['noon_2026-10-20'])
  })

  it('opens an announcement\'s details and marks it read', async () => {
    api.markRead.mockResolvedValue({ success: true })
    const bell = mountBell()
    await flushPromises()
    await bell.get('button.bv-bell').trigger('click')
    document.querySelector<HTMLButtonElement>('.bv-bell-row.is-unread .bv-bell-row__main')!.click()
    await flushPromises()
    expect(api.markRead).toHaveBeenCalledWith(1)
    expect(document.querySelector('.bv-notice-dialog__title')!.textContent).toBe('公告1')
    expect(bell.emitted('unread-change')!.at(-1)).toEqual([3])
  })

  it('lists only reminders in the messages section of the inline list', async () => {
    vi.setSystemTime(new Date(2026, 9, 20, 12, 0))
    const bell = mountBell({ inlineDetails: true, section: 'messages' })
    await flushPromises()
    expect(bell.findAll('.bv-center-row__title').map((t) => t.text())).toEqual(['午间提醒'])
  })
})

describe('panel rows', () => {
  const now = Date.parse('2026-10-20T12:00:00+08:00')
  it.each([
    ['an hour ago', '2026-10-20T11:00:00+08:00', '11:00'],
    ['without an offset, read as +08:00', '2026-10-20 10:30:00', '10:30'],
    ['three days ago', '2026-10-17T09:00:00+08:00', '3 天前'],
    ['29 days ago', '2026-09-21T11:00:00+08:00', '29 天前'],
    ['two months ago', '2026-08-03T09:00:00+08:00', '8月3日'],
  ])('dates an announcement from %s', (_name, publishedAt, shown) => {
    expect(relativeDate(publishedAt, now, 'Asia/Shanghai')).toBe(shown)
  })

  it('shows the time in the user\'s zone', () => {
    expect(relativeDate('2026-10-20T11:00:00+08:00', now, 'America/New_York')).toBe('23:00')
  })

  it('cuts content at 60 characters', () => {
    expect(previewText('记'.repeat(60))).toBe('记'.repeat(60))
    expect(previewText('记'.repeat(61))).toBe(`${'记'.repeat(60)}…`)
  })

  it('says "日期待确认" for a date that does not parse in the inline list', () => {
    const [row] = centerRows([], [], [notice(4, { publishedAt: 'soon' })], 'announcements', 'Asia/Shanghai')
    expect(row).toMatchObject({ id: 'server:4', date: '日期待确认', unread: true, actionable: false })
  })

  it.each([
    ['beside the bell on its right', { top: 100, bottom: 140, left: 20, right: 60 }, { left: 70, top: 148 }],
    ['on the left when the right overflows', { top: 100, bottom: 140, left: 900, right: 940 }, { left: 570, top: 148 }],
    ['lifted when it would reach the bottom', { top: 600, bottom: 640, left: 20, right: 60 }, { left: 70, top: 220 }],
  ])('places the panel %s', (_name, bell, expected) => {
    expect(placeBellPanel(bell, undefined, { width: 1000, height: 800 })).toEqual({ ...expected, width: 320, maxHeight: 776 })
  })
})
