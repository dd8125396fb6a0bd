import { describe, expect, it } from 'vitest'
import { adminToken } from '../admin/adminTestSupport'
import type { ContentStatus } from '../communityModel'
import { type TestApp, makeApp } from '../testApp'

async function postOf(t: TestApp, status: ContentStatus): Promise<{ id: number; revision: number }> {
  const post = (await t.call('POST', '/api/community/posts', { token: t.demoToken, body: { content: '今天试了番茄钟' } })).body.data.post
  const moved = status === 'pending' ? { revision: 1 } : (await t.call('POST', `/__dev/community/posts/${post.id}/status`, { body: { status } })).body.data
  return { id: post.id, revision: moved.revision }
}

async function commentOn(t: TestApp, postId: number): Promise<number> {
  return (await t.call('POST', `/api/community/posts/${postId}/comments`, { token: t.demoToken, body: { content: '我也是' } })).body.data.id
}

const owner = (t: TestApp) => adminToken(t, 'owner@velquora.test')

describe('moderation by the owner', () => {
  it('approves a pending post, which then reaches the public feed', async () => {
    const t = makeApp()
    const token = await owner(t)
    const post = await postOf(t, 'pending')
    const queue = (await t.call('GET', '/api/admin/community/posts?scope=public&status=pending&page=1', { token })).body.data.posts
    expect(queue.map((p: { id: number }) => p.id)).toEqual([post.id])
    const res = await t.call('POST', `/api/admin/community/posts/${post.id}/review`, { token, body: { revision: 1, decision: 'approve', reason: '' } })
    expect(res.body.data).toMatchObject({ status: 'published', revision: 2 })
    const feed = (await t.call('GET', '/api/community/posts?scope=public', { token: t.demoToken })).body.data.posts
    expect(feed.map((p: { id: number }) => p.id)).toContain(post.id)
  })

  it.each([
    ['a stale revision', 'pending', { revision: 0, decision: 'approve' }, 409, '内容已被其他管理员处理，请刷新后重试'],
    ['approving a published post', 'published', { decision: 'approve' }, 409, '该内容当前状态不能这样处理，请刷新后重试'],
    ['rejecting without a reason', 'pending', { decision: 'reject', reason: '  ' }, 400, '请填写不通过原因，仅后台记录。'],
    ['a reason over 300 characters', 'pending', { decision: 'reject', reason: '长'.repeat(301) }, 400, '不通过原因不能超过300个字'],
  ] as const)('refuses %s', async (_name, status, body, code, message) => {
    const t = makeApp()
    const post = await postOf(t, status)
    const res = await t.call('POST', `/api/admin/community/posts/${post.id}/review`, { token: await owner(t), body: { revision: post.revision, ...body } })
    expect([res.status, res.body.message]).toEqual([code, message])
    expect(t.state.communityPosts.get(post.id)!.status).toBe(status)
  })

  it.each([
    ['hides a published post', 'published', 'private', 200, 'hidden'],
    ['republishes a hidden one', 'hidden', 'public', 200, 'published'],
    ['refuses to hide a pending one', 'pending', 'private', 409, 'pending'],
  ] as const)('%s', async (_name, status, visibility, code, after) => {
    const t = makeApp()
    const post = await postOf(t, status)
    const res = await t.call('POST', `/api/admin/community/posts/${post.id}/visibility`, { token: await owner(t), body: { revision: post.revision, visibility } })
    expect(res.status).toBe(code)
    expect(t.state.communityPosts.get(post.id)!.status).toBe(after)
  })

  it('refuses any decision on a comment whose post is not published, until it is republished', async () => {
    const t = makeApp()
    const token = await owner(t)
    const post = await postOf(t, 'published')
    const id = await commentOn(t, post.id)
    await t.call('POST', `/__dev/community/posts/${post.id}/status`, { body: { status: 'hidden' } })
    const [queued] = (await t.call('GET', '/api/admin/community/comments?status=pending&page=1', { token })).body.data.comments
    expect(queued).toMatchObject({ id, postStatus: 'hidden', postContent: '今天试了番茄钟' })
    const approve = () => t.call('POST', `/api/admin/community/comments/${id}/review`, { token, body: { decision: 'approve', reason: '', revision: 1 } })
    const refused = await approve()
    expect([refused.status, refused.body.message]).toEqual([409, '原帖已收起，暂不能审核。恢复原帖后可继续处理。'])
    await t.call('POST', `/__dev/community/posts/${post.id}/status`, { body: { status: 'published' } })
    expect((await approve()).body.data).toMatchObject({ status: 'published', revision: 2 })
    const hideAgain = await t.call('POST', `/api/admin/community/comments/${id}/review`, { token, body: { decision: 'reject', reason: '广告', revision: 2 } })
    expect(hideAgain.status).toBe(409)
  })

  it('publishes a rewritten suggestion as the operators, leaving the feedback private', async () => {
    const t = makeApp()
    const token = await owner(t)
    const feedbackId = (await t.call('POST', '/api/feedback', { token: t.demoToken, body: { content: '我的邮箱 a@b.c，希望导出更稳定' } })).body.data.id
    const candidates = (await t.call('GET', '/api/admin/community/feedback-candidates?page=1', { token })).body.data
    expect(candidates).toEqual({ feedbacks: [{ id: feedbackId, content: '我的邮箱 a@b.c，希望导出更稳定' }], hasMore: false })
    const body = { feedbackId, content: '希望导出更稳定', confirmSanitized: true }
    expect((await t.call('POST', '/api/admin/community/curated-suggestions', { token, body: { ...body, confirmSanitized: false } })).status).toBe(400)
    const post = (await t.call('POST', '/api/admin/community/curated-suggestions', { token, body })).body.data.post
    expect(post).toMatchObject({ authorName: '官方整理', kind: 'suggestion', status: 'published', content: '希望导出更稳定' })
  })

  it('is the owner’s alone', async () => {
    const t = makeApp()
    const res = await t.call('GET', '/api/admin/community/posts?status=pending', { token: await adminToken(t, 'super@velquora.test') })
    expect(res.status).toBe(403)
  })
})
