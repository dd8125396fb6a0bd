import { describe, expect, it } from 'vitest'
import { createUser } from '../accounts'
import { HOST, type TestApp, makeApp } from '../testApp'

function otherUser(t: TestApp): string {
  const user = createUser(t.state, { email: 'b@velquora.test', nickname: 'B', passwordHash: null, emailVerified: true })
  return t.state.createSession(user.id)
}

async function feedbackOf(t: TestApp, token: string, content = '导出的文件打不开，请帮忙看看'): Promise<number> {
  return (await t.call('POST', '/api/feedback', { token, body: { content } })).body.data.id
}

describe('private feedback', () => {
  it.each([
    ['nine characters', '一二三四五六七八九', 400],
    ['ten characters', '一二三四五六七八九十', 201],
    ['an image of another user', '一二三四五六七八九十', 400, ['/uploads/images/x.png']],
  ])('takes %s with status %s', async (_name, content, status, images?: string[]) => {
    const t = makeApp()
    const res = await t.call('POST', '/api/feedback', { token: t.demoToken, body: { content, ...(images ? { images } : {}) } })
    expect(res.status).toBe(status)
  })

  it.each([
    ['GET', '/thread'],
    ['POST', '/thread'],
    ['DELETE', ''],
  ] as const)('answers %s of another user’s feedback%s with 404', async (method, suffix) => {
    const t = makeApp()
    const id = await feedbackOf(t, t.demoToken)
    const res = await t.call(method, `/api/feedback/${id}${suffix}`, { token: otherUser(t), ...(method === 'POST' ? { body: { content: '看看' } } : {}) })
    expect(res.status).toBe(404)
    expect(t.state.feedbacks.has(id)).toBe(true)
  })

  it('takes the sender from the route, never from the body', async () => {
    const t = makeApp()
    const id = await feedbackOf(t, t.demoToken)
    const sent = await t.call('POST', `/api/feedback/${id}/thread`, { token: t.demoToken, body: { content: '补充一下', senderKind: 'admin' } })
    expect(sent.body.data.senderKind).toBe('user')
  })

  it('pages the conversation from the newest, each page oldest first', async () => {
    const t = makeApp()
    const id = await feedbackOf(t, t.demoToken)
    for (let i = 1; i <= 25; i++) await t.call('POST', `/api/feedback/${id}/thread`, { token: t.demoToken, body: { content: `第${i}条` } })
    await t.app.inject({ method: 'POST', url: `/__dev/feedback/${id}/reply`, headers: { host: HOST }, payload: { content: '已收到' } })
    const first = (await t.call('GET', `/api/feedback/${id}/thread`, { token: t.demoToken })).body.data
    expect(first.messages.map((m: { content: string }) => m.content).slice(-2)).toEqual(['第25条', '已收到'])
    expect(first.nextPage).toBe(2)
    const older = (await t.call('GET', `/api/feedback/${id}/thread?page=2`, { token: t.demoToken })).body.data
    expect(older.messages.map((m: { content: string }) => m.content)).toEqual(['第1条', '第2条', '第3条', '第4条', '第5条', '第6条'])
    expect(older.nextPage).toBeNull()
  })

  it('lists only the user’s own feedback with its page count', async () => {
    const t = makeApp()
    for (let i = 0; i < 3; i++) await feedbackOf(t, t.demoToken)
    await feedbackOf(t, otherUser(t))
    const res = await t.call('GET', '/api/feedback?page=1&limit=2', { token: t.demoToken })
    expect(res.body.data.feedbacks).toHaveLength(2)
    expect(res.body.data.pagination).toEqual({ current: 1, pageSize: 2, total: 3, totalPages: 2 })
  })
})
