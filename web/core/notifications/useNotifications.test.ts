// @vitest-environment happy-dom
import { beforeEach, describe, expect, it, vi } from 'vitest'
import { createPinia, setActivePinia } from 'pinia'

const api = vi.hoisted(() => ({ getAll: vi.fn(), markRead: vi.fn(), activity: vi.fn() }))
vi.mock('@/core/api/services/notificationsApi', () => ({ notificationsApi: { getAll: api.getAll, markRead: api.markRead } }))
vi.mock('./communityActivityApi', () => ({ communityActivityApi: { activity: api.activity } }))
vi.mock('@/core/session/tokenStorage', () => ({ getToken: () => null, setToken: async () => {}, removeToken: async () => {} }))

import { useAuthStore } from '@/core/stores/auth'
import type { User } from '@/core/session/user'
import { resetNotificationsForTests, useNotifications } from './useNotifications'

// What these tests wait for runs on the event loop, which a loaded machine can hold up far longer
// than waitFor's default second: the wait is bounded by the test's own budget instead.
const EVENTUALLY = { timeout: 15_000 }

const CURSOR = '2026-10-20T02:00:00.000Z'
const LATER = '2026-10-20T03:00:00.000Z'

function announcement(id: number, isRead = false) {
  return { id, title: `公告${id}`, content: '内容', publisherName: '运营', publishedAt: '2026-10-20T02:00:00Z', isActive: true, isRead }
}

const ok = <T>(data: T) => ({ success: true, data })
const list = (...items: ReturnType<typeof announcement>[]) => ok({ notifications: items })

function deferred<T>() {
  let resolve!: (value: T) => void
  const promise = new Promise<T>((r) => (resolve = r))
  return { promise, resolve }
}

function signIn(id: number, token = `token-${id}`): void {
  const auth = useAuthStore()
  auth.user = { id, email: `u${id}@x.test`, nickname: '' } as User
  auth.token = token
}

beforeEach(() => {
  localStorage.clear()
  setActivePinia(createPinia())
  resetNotificationsForTests()
  for (const fn of Object.values(api)) fn.mockReset()
  api.activity.mockResolvedValue({ cursor: CURSOR, counts: { messages: 0 } })
})

describe('announcements', () => {
  it('loads once at a time and counts the unread ones', async () => {
    signIn(1)
    api.getAll.mockResolvedValue(list(announcement(1), announcement(2, true), announcement(3)))
    const n = useNotifications()
    await Promise.all([n.fetchNotifications(), n.fetchNotifications()])
    expect(api.getAll).toHaveBeenCalledOnce()
    expect(n.unreadCount.value).toBe(2)
  })

  it('keeps the rows it has when a reload fails', async () => {
    signIn(1)
    const n = useNotifications()
    api.getAll.mockResolvedValueOnce(list(announcement(1))).mockRejectedValueOnce(new Error('500'))
    await n.fetchNotifications()
    await n.fetchNotifications()
    expect(n.fetchError.value).toBe(true)
    expect(n.notifications.value.map((a) => a.id)).toEqual([1])
  })

  it('loads nothing while signed out', async () => {
    await useNotifications().fetchNotifications()
    expect(api.getAll).not.toHaveBeenCalled()
  })

  it('marks an announcement read once the service agrees, and tells other windows', async () => {
    signIn(7)
    api.getAll.mockResolvedValue(list(announcement(1), announcement(2)))
    api.markRead.mockResolvedValueOnce({ success: false }).mockResolvedValue({ success: true })
    const n = useNotifications()
    await n.fetchNotifications()

    await n.markNoticeRead(1)
    expect(n.unreadCount.value).toBe(2)
    expect(localStorage.getItem('bv-notice-read:7')).toBeNull()

    await Promise.all([n.markNoticeRead(1), n.markNoticeRead(1)])
    expect(api.markRead).toHaveBeenCalledTimes(2)
    expect(n.unreadCount.value).toBe(1)
    expect(n.notifications.value[0]!.isRead).toBe(true)
    expect(localStorage.getItem('bv-notice-read:7')).toMatch(/^\d+$/)

    // The service may still list it unread for a moment: this page remembers.
    await n.fetchNotifications()
    expect(n.unreadCount.value).toBe(1)
  })

  it('empties everything when another account signs in and drops the old account\'s late answer', async () => {
    signIn(1)
    const n = useNotifications()
    api.getAll.mockResolvedValueOnce(list(announcement(1)))
    await n.fetchNotifications()
    await n.refreshActivity()

    const late = deferred<ReturnType<typeof list>>()
    api.getAll.mockReturnValueOnce(late.promise)
    const pending = n.fetchNotifications()
    signIn(2)
    expect(n.notifications.value).toEqual([])
    expect(n.unreadCount.value).toBe(0)
    expect(n.counts.value).toEqual({ discussion: 0, suggestion: 0, messages: 0 })

    late.resolve(list(announcement(99), announcement(98)))
    await pending
    expect(n.notifications.value).toEqual([])

    api.getAll.mockResolvedValueOnce(list(announcement(5)))
    await n.fetchNotifications()
    expect(n.notifications.value.map((a) => a.id)).toEqual([5])
  })
})

describe('community counts', () => {
  it.each([
    [12, 12],
    [-1, 0],
    [1.5, 0],
    ['3', 0],
    [undefined, 0],
  ])('takes a messages count of %j as %i', async (messages, shown) => {
    signIn(1)
    api.activity.mockResolvedValue({ cursor: CURSOR, counts: { messages } })
    const n = useNotifications()
    await n.refreshActivity()
    expect(n.counts.value).toEqual({ discussion: 0, suggestion: 0, messages: shown })
  })

  it('starts every kind without a cursor at the returned one and sends the stored cursors', async () => {
    localStorage.setItem('bv-community-seen-v1:1', JSON.stringify({ discussion: LATER, suggestion: '2026-10-20T02:00:00Z' }))
    signIn(1)
    const n = useNotifications()
    await n.refreshActivity()
    expect(api.activity).toHaveBeenCalledWith({ discussion: LATER })
    expect(JSON.parse(localStorage.getItem('bv-community-seen-v1:1')!)).toEqual({ discussion: LATER, suggestion: CURSOR, messages: CURSOR })
  })

  it('drops an answer whose cursor is not valid', async () => {
    signIn(1)
    api.activity.mockResolvedValue({ cursor: '2026-10-20T02:00:00Z', counts: { messages: 4 } })
    const n = useNotifications()
    await n.refreshActivity()
    expect(n.counts.value.messages).toBe(0)
    expect(localStorage.getItem('bv-community-seen-v1:1')).toBeNull()
  })

  it('forgets every cursor when the service says INVALID_CURSOR', async () => {
    localStorage.setItem('bv-community-seen-v1:1', JSON.stringify({ messages: CURSOR }))
    signIn(1)
    const n = useNotifications()
    api.activity.mockResolvedValueOnce({ cursor: CURSOR, counts: { messages: 5 } })
    await n.refreshActivity()
    api.activity.mockRejectedValueOnce({ response: { status: 400, data: { success: false, code: 'INVALID_CURSOR' } } })
    await n.refreshActivity()
    expect(n.counts.value.messages).toBe(0)
    expect(localStorage.getItem('bv-community-seen-v1:1')).toBe('{}')
  })

  it('uses only the newest of overlapping refreshes', async () => {
    signIn(1)
    const n = useNotifications()
    const slow = deferred<unknown>()
    api.activity.mockReturnValueOnce(slow.promise).mockResolvedValueOnce({ cursor: CURSOR, counts: { messages: 2 } })
    const first = n.refreshActivity()
    await n.refreshActivity()
    slow.resolve({ cursor: CURSOR, counts: { messages: 40 } })
    await first
    expect(n.counts.value.messages).toBe(2)
  })

  it('refreshes again when the cursors changed while a request was out', async () => {
    signIn(1)
    const n = useNotifications()
    await n.refreshActivity()
    const slow = deferred<unknown>()
    api.activity.mockReset().mockReturnValueOnce(slow.promise).mockResolvedValue({ cursor: LATER, counts: { messages: 1 } })
    const running = n.refreshActivity()
    localStorage.setItem('bv-community-seen-v1:1', JSON.stringify({ discussion: LATER, suggestion: CURSOR, messages: CURSOR }))
    n.syncStorage('bv-community-seen-v1:1')
    slow.resolve({ cursor: CURSOR, counts: { messages: 9 } })
    await running
    await vi.waitFor(() => expect(n.counts.value.messages).toBe(1), EVENTUALLY)
  })

  it('marks a kind seen only with a later cursor', async () => {
    signIn(1)
    const n = useNotifications()
    await n.refreshActivity()
    api.activity.mockClear()
    await n.markCommunitySeen('messages', CURSOR)
    await n.markCommunitySeen('messages', '2026-10-20T03:00:00Z')
    expect(api.activity).not.toHaveBeenCalled()
    await n.markCommunitySeen('messages', LATER)
    expect(api.activity).toHaveBeenCalledWith({ discussion: CURSOR, suggestion: CURSOR, messages: LATER })
  })
})

describe('other windows', () => {
  it('reloads announcements on this user\'s read key and on a cleared storage, not on another user\'s', async () => {
    signIn(3)
    api.getAll.mockResolvedValue(list())
    const n = useNotifications()
    n.syncStorage('bv-notice-read:4')
    n.syncStorage('bv-notice-read:3')
    await new Promise((resolve) => setTimeout(resolve, 0))
    expect(api.getAll).toHaveBeenCalledOnce()
    n.syncStorage(null)
    await vi.waitFor(() => expect(api.getAll).toHaveBeenCalledTimes(2), EVENTUALLY)
  })
})
