import { describe, expect, it } from 'vitest'
import { createUser } from '../accounts'
import { HOST, type TestApp, makeApp } from '../testApp'

const PNG = Buffer.from('89504e470d0a1a0a0000000d49484452', 'hex')
const GIF = Buffer.from('GIF89a\x01\x00\x01\x00', 'latin1')

function otherUser(t: TestApp): string {
  const user = createUser(t.state, { email: 'b@velquora.test', nickname: 'B', passwordHash: null, emailVerified: true })
  return t.state.createSession(user.id)
}

async function post(t: TestApp, token: string, body: Record<string, unknown> = { content: '今天试了新的记录方式' }): Promise<number> {
  return (await t.call('POST', '/api/community/posts', { token, body })).body.data.post.id
}

function setStatus(t: TestApp, kind: 'posts' | 'comments', id: number, status: string) {
  return t.app.inject({ method: 'POST', url: `/__dev/community/${kind}/${id}/status`, headers: { host: HOST }, payload: { status } })
}

function upload(t: TestApp, token: string, files: readonly Buffer[]) {
  const boundary = 'velquora-boundary'
  const parts = files.map((bytes, i) => Buffer.concat([
    Buffer.from(`--${boundary}\r\nContent-Disposition: form-data; name="images"; filename="a${i}.png"\r\nContent-Type: image/png\r\n\r\n`),
    bytes, Buffer.from('\r\n'),
  ]))
  return t.app.inject({
    method: 'POST', url: '/api/community/images', payload: Buffer.concat([...parts, Buffer.from(`--${boundary}--\r\n`)]),
    headers: { host: HOST, authorization: `Bearer ${token}`, 'content-type': `multipart/form-data; boundary=${boundary}` },
  })
}

describe('the public feed', () => {
  it('returns published posts only, whatever status is asked for', async () => {
    const t = makeApp()
    const pending = await post(t, t.demoToken, { content: '待审核的' })
    const published = await post(t, t.demoToken, { content: '已通过的' })
    await setStatus(t, 'posts', published, 'published')
    for (const status of ['pending', 'rejected', 'hidden', '']) {
      const res = await t.call('GET', `/api/community/posts?scope=public&status=${status}&kind=discussion`, { token: otherUser(t) })
      expect(res.body.data.posts.map((p: { id: number }) => p.id)).toEqual([published])
    }
    const mine = await t.call('GET', '/api/community/posts?scope=mine', { token: t.demoToken })
    expect(mine.body.data.posts.map((p: { id: number; mine: boolean }) => [p.id, p.mine])).toEqual([[published, true], [pending, true]])
  })

  it('refuses a suggestion without consent and takes a discussion of only an image', async () => {
    const t = makeApp()
    const refused = await t.call('POST', '/api/community/posts', { token: t.demoToken, body: { content: '建议', kind: 'suggestion' } })
    expect(refused.status).toBe(400)
    const assets = (await upload(t, t.demoToken, [PNG])).json().data.assets
    const res = await t.call('POST', '/api/community/posts', { token: t.demoToken, body: { content: '', assetIds: [assets[0].id] } })
    expect(res.status).toBe(201)
  })
})

describe('unpublished content answers only its author', () => {
  it.each(['pending', 'rejected', 'hidden'])('a %s post, its comments and images are 404 to others', async (status) => {
    const t = makeApp()
    const assets = (await upload(t, t.demoToken, [PNG])).json().data.assets
    const id = await post(t, t.demoToken, { content: '内容', assetIds: [assets[0].id] })
    await setStatus(t, 'posts', id, status)
    const other = otherUser(t)
    const statusOf = async (path: string, token: string) =>
      (await t.app.inject({ method: 'GET', url: `/api/community${path}`, headers: { host: HOST, authorization: `Bearer ${token}` } })).statusCode
    for (const path of [`/posts/${id}`, `/posts/${id}/comments`, `/images/${assets[0].id}`]) {
      expect([await statusOf(path, other), await statusOf(path, t.demoToken)]).toEqual([404, 200])
    }
  })

  it('shows a pending comment to its author only', async () => {
    const t = makeApp()
    const id = await post(t, t.demoToken)
    await setStatus(t, 'posts', id, 'published')
    const other = otherUser(t)
    await t.call('POST', `/api/community/posts/${id}/comments`, { token: other, body: { content: '写得好' } })
    const seen = async (token: string) => (await t.call('GET', `/api/community/posts/${id}/comments`, { token })).body.data.comments.length
    expect([await seen(other), await seen(t.demoToken)]).toEqual([1, 0])
  })
})

describe('POST /community/images', () => {
  it.each([
    ['six files', 400, Array(6).fill(PNG)],
    ['a GIF', 400, [GIF]],
    ['an empty file', 400, [Buffer.alloc(0)]],
    ['text named as a PNG', 400, [Buffer.from('not an image')]],
    ['over 5 MB', 413, [Buffer.concat([PNG, Buffer.alloc(5 * 1024 * 1024)])]],
    ['five PNGs', 200, Array(5).fill(PNG)],
  ] as const)('answers %s with %i', async (_name, status, files) => {
    const t = makeApp()
    expect((await upload(t, t.demoToken, files)).statusCode).toBe(status)
  })
})

describe('messages', () => {
  it('lists an operator reply to private feedback under its feedback id and marks it read', async () => {
    const t = makeApp()
    const id = (await t.call('POST', '/api/feedback', { token: t.demoToken, body: { content: '导出的文件打不开，请帮忙看看' } })).body.data.id
    await t.app.inject({ method: 'POST', url: `/__dev/feedback/${id}/reply`, headers: { host: HOST }, payload: { content: '已修复' } })
    const list = await t.call('GET', '/api/community/messages', { token: t.demoToken })
    expect(list.body.data.messages[0]).toMatchObject({ id: `private-feedback:${id}`, reply: '已修复', unread: true })
    await t.call('POST', '/api/community/messages/read', { token: t.demoToken, body: { ids: [`private-feedback:${id}`] } })
    expect((await t.call('GET', '/api/community/messages', { token: t.demoToken })).body.data.messages[0].unread).toBe(false)
  })
})
