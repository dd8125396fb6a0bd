import { describe, expect, it } from 'vitest'
import { adminToken } from '../admin/adminTestSupport'
import { type TestApp, makeApp } from '../testApp'

async function feedbackOf(t: TestApp, content: string): Promise<number> {
  return (await t.call('POST', '/api/feedback', { token: t.demoToken, body: { content } })).body.data.id
}

describe('feedback in the console', () => {
  it('counts the real feedback, an opened item no longer unread', async () => {
    const t = makeApp()
    const token = await adminToken(t, 'admin@velquora.test')
    const first = await feedbackOf(t, '导出的文件打不开，请帮忙看看')
    await feedbackOf(t, '希望支持按周查看时间统计')
    await t.call('GET', `/api/admin/feedback/${first}`, { token })
    const stats = (await t.call('GET', '/api/admin/feedback/stats', { token })).body.data.stats
    expect(stats).toMatchObject({ total: 2, pending: 2, processing: 0, recentWeek: 2, replied: 0, unreplied: 2, unread: 1 })
    const attention = (await t.call('GET', '/api/admin/attention', { token })).body.data
    expect(attention.feedback).toMatchObject({ pending: 2, processing: 0 })
  })

  it('filters by status and finds by e-mail or text, newest first', async () => {
    const t = makeApp()
    const token = await adminToken(t, 'admin@velquora.test')
    const a = await feedbackOf(t, '导出的文件打不开，请帮忙看看')
    const b = await feedbackOf(t, '希望支持按周查看时间统计')
    await t.call('PUT', `/api/admin/feedback/${a}/status`, { token, body: { status: 'resolved' } })
    const ids = async (query: string) => (await t.call('GET', `/api/admin/feedback?${query}`, { token })).body.data.feedbacks.map((f: { id: number }) => f.id)
    expect(await ids('')).toEqual([b, a])
    expect(await ids('status=resolved')).toEqual([a])
    expect(await ids('search=%E6%8C%89%E5%91%A8')).toEqual([b])
    expect(await ids('search=DEMO%40velquora')).toEqual([b, a])
    expect((await t.call('GET', '/api/admin/feedback?status=done', { token })).status).toBe(400)
    const [item] = (await t.call('GET', '/api/admin/feedback?limit=1', { token })).body.data.feedbacks
    expect(item).toMatchObject({ isRead: false, user: { email: 'demo@velquora.test' } })
  })

  it.each([
    ['pending', 'processing'],
    ['resolved', 'resolved'],
  ])('moves a %s item to %s when an operator replies', async (before, after) => {
    const t = makeApp()
    const token = await adminToken(t, 'admin@velquora.test')
    const id = await feedbackOf(t, '导出的文件打不开，请帮忙看看')
    t.state.feedbacks.get(id)!.status = before as 'pending'
    const sent = await t.call('POST', `/api/admin/feedback/${id}/thread`, { token, body: { content: '已经在查了', senderKind: 'user' } })
    expect(sent.status).toBe(201)
    expect(sent.body.data.senderKind).toBe('admin')
    expect(t.state.feedbacks.get(id)!.status).toBe(after)
    const mine = (await t.call('GET', `/api/feedback/${id}/thread`, { token: t.demoToken })).body.data.messages
    expect(mine.map((m: { content: string }) => m.content)).toEqual(['已经在查了'])
  })

  it.each([
    ['readonly@velquora.test', 'PUT', '/status', { status: 'resolved' }, 403],
    ['readonly@velquora.test', 'POST', '/thread', { content: '你好' }, 403],
    ['readonly@velquora.test', 'DELETE', '', undefined, 403],
    ['admin@velquora.test', 'PUT', '/status', { status: 'done' }, 400],
    ['admin@velquora.test', 'POST', '/thread', { content: '   ' }, 400],
    ['admin@velquora.test', 'DELETE', '', undefined, 200],
  ] as const)('%s: %s …%s %o answers %s', async (who, method, suffix, body, status) => {
    const t = makeApp()
    const id = await feedbackOf(t, '导出的文件打不开，请帮忙看看')
    const res = await t.call(method, `/api/admin/feedback/${id}${suffix}`, { token: await adminToken(t, who), ...(body ? { body } : {}) })
    expect(res.status).toBe(status)
    expect(t.state.feedbacks.has(id)).toBe(!(method === 'DELETE' && status === 200))
    if (status !== 200) expect(t.state.feedbacks.get(id)!.status).toBe('pending')
  })
})
