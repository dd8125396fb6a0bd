import { describe, expect, it } from 'vitest'
import { adminToken } from '../admin/adminTestSupport'
import { makeApp } from '../testApp'

const DRAFT = { title: '维护通知', content: '今晚 23:00 起维护一小时', publisherName: '运营', publishedAt: '2025-03-12T12:30:00+08:00', isActive: true }

describe('announcements in the console', () => {
  it('creates, edits and hides announcements that users then see or not', async () => {
    const t = makeApp()
    const token = await adminToken(t, 'super@velquora.test')
    const created = await t.call('POST', '/api/admin/notifications', { token, body: DRAFT })
    expect(created.status).toBe(201)
    const id = created.body.data.id
    expect(created.body.data.publishedAt).toBe('2025-03-12T04:30:00.000Z')
    const titles = async () => (await t.call('GET', '/api/notifications', { token: t.demoToken })).body.data.notifications.map((n: { title: string }) => n.title)
    expect(await titles()).toContain('维护通知')
    await t.call('PUT', `/api/admin/notifications/${id}`, { token, body: { isActive: false } })
    expect(await titles()).not.toContain('维护通知')
    const edited = await t.call('PUT', `/api/admin/notifications/${id}`, { token, body: { ...DRAFT, title: '维护延期', isActive: true } })
    expect(edited.body.data).toMatchObject({ title: '维护延期', isActive: true, publishedAt: '2025-03-12T04:30:00.000Z' })
    expect((await t.call('DELETE', `/api/admin/notifications/${id}`, { token })).status).toBe(200)
    expect((await t.call('GET', '/api/admin/notifications', { token })).body.data.some((a: { id: number }) => a.id === id)).toBe(false)
  })

  it.each([
    ['an empty title', { title: '  ' }],
    ['a title over 255 characters', { title: 'x'.repeat(256) }],
    ['a publisher over 100 characters', { publisherName: 'x'.repeat(101) }],
    ['a time without a zone', { publishedAt: '2025-03-12T12:30' }],
    ['a text flag', { isActive: 'yes' }],
  ])('refuses %s', async (_name, change) => {
    const t = makeApp()
    const res = await t.call('POST', '/api/admin/notifications', { token: await adminToken(t, 'super@velquora.test'), body: { ...DRAFT, ...change } })
    expect(res.status).toBe(400)
  })

  it('hides every announcement from users while blocked, and only a super admin may block', async () => {
    const t = makeApp()
    const plain = await adminToken(t, 'admin@velquora.test')
    expect((await t.call('POST', '/api/admin/notifications/block-toggle', { token: plain })).status).toBe(403)
    expect((await t.call('POST', '/api/admin/notifications', { token: plain, body: DRAFT })).status).toBe(403)
    const token = await adminToken(t, 'super@velquora.test')
    expect((await t.call('POST', '/api/admin/notifications/block-toggle', { token })).body.data).toEqual({ blocked: true })
    expect((await t.call('GET', '/api/admin/notifications/block-status', { token: plain })).body.data).toEqual({ blocked: true })
    const mine = (await t.call('GET', '/api/notifications', { token: t.demoToken })).body.data
    expect(mine).toEqual({ notifications: [], unreadCount: 0 })
    expect((await t.call('POST', '/api/notifications/1/read', { token: t.demoToken })).status).toBe(404)
    await t.call('POST', '/api/admin/notifications/block-toggle', { token })
    expect((await t.call('GET', '/api/notifications', { token: t.demoToken })).body.data.unreadCount).toBe(2)
  })
})
