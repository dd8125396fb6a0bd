import { describe, expect, it } from 'vitest'
import { loadUserDetail } from './userDetail'

const answer = (status: number, statusText: string, body: unknown) => async () => new Response(JSON.stringify(body), { status, statusText })

describe('loadUserDetail', () => {
  it.each([
    ['a refusal with its message', answer(200, 'OK', { success: false, message: '用户不存在' }), '用户不存在'],
    ['a refusal without one', answer(200, 'OK', { success: false }), '加载用户详情失败'],
    ['success without a user', answer(200, 'OK', { success: true, data: {} }), '加载用户详情失败'],
    ['a non-2xx answer', answer(404, 'Not Found', { success: false, message: '用户不存在' }), '加载用户详情失败: HTTP 404: Not Found'],
    ['a failed request', async () => { throw new TypeError('Failed to fetch') }, '加载用户详情失败: Failed to fetch'],
  ])('shows %s as its text', async (_case, fetcher, error) => {
    expect(await loadUserDetail(fetcher, 3)).toEqual({ error })
  })

  it('gives the account of a successful answer', async () => {
    const user = { id: 3, email: 'a@b.c', role: 'user', isActive: true, emailVerified: true }
    expect(await loadUserDetail(answer(200, 'OK', { success: true, data: { user } }), 3)).toEqual({ user })
  })
})
