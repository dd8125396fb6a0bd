import { describe, expect, it } from 'vitest'
import { createUser } from '../accounts'
import { makeApp } from '../testApp'

describe('announcements', () => {
  it('lists the active announcements newest first, all unread at first', async () => {
    const t = makeApp()
    t.state.announcements.push({ ...t.state.announcements[0]!, id: 3, isActive: false })
    const res = await t.call('GET', '/api/notifications', { token: t.demoToken })
    expect(res.body.data.notifications.map((n: { id: number; isRead: boolean }) => [n.id, n.isRead])).toEqual([[2, false], [1, false]])
    expect(res.body.data.notifications[0]).toMatchObject({ title: '新功能：标签层级', publisherName: 'Velquora 团队', isActive: true })
    expect(res.body.data.unreadCount).toBe(2)
  })

  it('keeps a read mark per user', async () => {
    const t = makeApp()
    expect((await t.call('POST', '/api/notifications/1/read', { token: t.demoToken })).status).toBe(200)
    const mine = await t.call('GET', '/api/notifications', { token: t.demoToken })
    expect(mine.body.data.unreadCount).toBe(1)
    const other = createUser(t.state, { email: 'other@velquora.test', nickname: '', passwordHash: null, emailVerified: true })
    const theirs = await t.call('GET', '/api/notifications', { token: t.state.createSession(other.id) })
    expect(theirs.body.data.unreadCount).toBe(2)
  })

  it.each(['999', 'abc'])('answers 404 to marking announcement %s read', async id => {
    const t = makeApp()
    const res = await t.call('POST', `/api/notifications/${id}/read`, { token: t.demoToken })
    expect(res.status).toBe(404)
    expect(res.body.message).toBe('通知不存在')
  })
})

describe('GET /community/activity', () => {
  it('answers a cursor and the unread message count', async () => {
    const t = makeApp()
    const res = await t.call('GET', '/api/community/activity?messages=2025-03-01T00:00:00.000Z', { token: t.demoToken })
    expect(res.body.data).toEqual({ cursor: '2025-03-12T04:00:00.000Z', counts: { messages: 2 } })
  })

  it.each([
    'messages=2025-03-01T00:00:00Z',
    'discussion=yesterday',
    'suggestion=2025-02-30T00:00:00.000Z',
  ])('answers INVALID_CURSOR to %s', async query => {
    const t = makeApp()
    const res = await t.call('GET', `/api/community/activity?${query}`, { token: t.demoToken })
    expect(res.status).toBe(400)
    expect(res.body.code).toBe('INVALID_CURSOR')
  })
})
