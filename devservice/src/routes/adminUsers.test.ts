import { describe, expect, it } from 'vitest'
import { adminToken } from '../admin/adminTestSupport'
import { DEMO_EMAIL } from '../seed'
import { DEMO_PASSWORD, NOW, login, makeApp, type TestApp } from '../testApp'

const SUPER = 'super@velquora.test'

async function setup(): Promise<TestApp & { token: string; demoId: number }> {
  const t = makeApp()
  return { ...t, token: await adminToken(t, SUPER), demoId: t.state.userByEmail(DEMO_EMAIL)!.id }
}

describe('the console user list', () => {
  it('pages, searches and sorts the accounts with their figures', async () => {
    const t = await setup()
    const first = (await t.call('GET', '/api/admin/users?page=1&limit=2&sortBy=email&sortOrder=ASC&search=', { token: t.token })).body.data
    expect(first.pagination).toEqual({ current: 1, pageSize: 2, total: 5, totalPages: 3 })
    expect(first.users.map((u: { email: string }) => u.email)).toEqual(['admin@velquora.test', 'demo@velquora.test'])
    const demo = first.users[1]
    expect(demo).toMatchObject({ isActive: true, role: 'user', registeredVia: 'email_password', stats: { recordCount: 11, reviewCount: 0 }, storage: { formattedSize: '0 B' } })
    expect(demo.stats.activityScore).toBe(11)
    expect(demo.lastLoginAt).toBe(new Date(NOW).toISOString())
    expect(demo).not.toHaveProperty('passwordHash')

    const found = (await t.call('GET', '/api/admin/users?search=%E8%B6%85%E7%AE%A1', { token: t.token })).body.data
    expect(found.users.map((u: { email: string }) => u.email)).toEqual([SUPER])
    for (const bad of ['sortBy=password', 'sortOrder=UP', 'page=0', 'limit=500']) {
      expect((await t.call('GET', `/api/admin/users?${bad}`, { token: t.token })).status, bad).toBe(400)
    }
  })

  it('changes only the fields an edit sends and refuses bad values', async () => {
    const t = await setup()
    const user = t.state.users.get(t.demoId)!
    user.timezone = 'Europe/Paris'
    const res = await t.call('PUT', `/api/admin/users/${t.demoId}/edit`, { token: t.token, body: { nickname: ' 新名字 ' } })
    expect(res.body.data.user).toMatchObject({ nickname: '新名字', timezone: 'Europe/Paris', emailVerified: true, isActive: true })
    for (const body of [{}, { timezone: 'Mars/Base' }, { isActive: 'no' }, { nickname: 'x'.repeat(51) }]) {
      expect((await t.call('PUT', `/api/admin/users/${t.demoId}/edit`, { token: t.token, body })).status, JSON.stringify(body)).toBe(400)
    }
    expect(user.nickname).toBe('新名字')
    expect((await t.call('PUT', '/api/admin/users/999/edit', { token: t.token, body: { nickname: 'a' } })).status).toBe(404)
  })

  it('soft-deletes by disabling the account, which an edit enables again', async () => {
    const t = await setup()
    const res = await t.call('DELETE', `/api/admin/users/${t.demoId}/delete`, { token: t.token, body: { permanent: false } })
    expect(res.body).toMatchObject({ success: true, message: '用户已禁用' })
    expect((await t.call('GET', '/api/records', { token: t.demoToken })).status).toBe(401)
    expect((await login(t, DEMO_EMAIL, DEMO_PASSWORD)).status).toBe(403)
    expect(t.state.recordsOf(t.demoId)).toHaveLength(11)

    await t.call('PUT', `/api/admin/users/${t.demoId}/edit`, { token: t.token, body: { isActive: true } })
    expect((await login(t, DEMO_EMAIL, DEMO_PASSWORD)).status).toBe(200)
  })

  it('hard-deletes the account with its data, and never deletes or disables the admin\'s own', async () => {
    const t = await setup()
    expect((await t.call('DELETE', `/api/admin/users/${t.demoId}/delete`, { token: t.token, body: {} })).status).toBe(400)
    const res = await t.call('DELETE', `/api/admin/users/${t.demoId}/delete`, { token: t.token, body: { permanent: true } })
    expect(res.body.message).toBe('用户及其所有数据已彻底删除')
    expect(t.state.users.has(t.demoId)).toBe(false)
    expect(t.state.recordsOf(t.demoId)).toHaveLength(0)
    const self = t.state.userByEmail(SUPER)!.id
    expect((await t.call('DELETE', `/api/admin/users/${self}/delete`, { token: t.token, body: { permanent: true } })).status).toBe(400)
    expect((await t.call('PUT', `/api/admin/users/${self}/status`, { token: t.token, body: { isActive: false } })).status).toBe(400)
    expect((await t.call('PUT', `/api/admin/users/${self}/edit`, { token: t.token, body: { isActive: false } })).status).toBe(400)
    expect(t.state.disabledAccounts.has(self)).toBe(false)
  })

  it.each([
    ['admin', 200],
    ['readonly_admin', 200],
    ['user', 200],
    ['super_admin', 400],
    ['owner', 400],
    [2, 400],
  ])('assigns the role %s only when it is one of the three offered', async (role, status) => {
    const t = await setup()
    const res = await t.call('PUT', `/api/admin/user-roles/${t.demoId}`, { token: t.token, body: { role } })
    expect(res.status).toBe(status)
    expect(t.state.users.get(t.demoId)!.role).toBe(status === 200 ? role : 'user')
  })

  it('leaves account changes to super admins and reading to every admin', async () => {
    const t = await setup()
    for (const email of ['admin@velquora.test', 'readonly@velquora.test']) {
      const token = await adminToken(t, email)
      expect((await t.call('GET', `/api/admin/users/${t.demoId}`, { token })).status).toBe(200)
      expect((await t.call('PUT', `/api/admin/user-roles/${t.demoId}`, { token, body: { role: 'admin' } })).status).toBe(403)
      expect((await t.call('PUT', `/api/admin/users/${t.demoId}/status`, { token, body: { isActive: false } })).status).toBe(403)
    }
  })

  it('ranks the accounts by the chosen figure', async () => {
    const t = await setup()
    const other = t.state.userByEmail('admin@velquora.test')!.id
    t.state.dailyReviews.set(`${other}:2025-03-10`, { userId: other, date: '2025-03-10', content: 'x', plainContent: 'x', wordCount: 1, captureLocation: null, createdAt: '2025-03-10T12:00:00Z', updatedAt: '2025-03-10T12:00:00Z' })
    const total = (await t.call('GET', '/api/admin/rankings/total?limit=50', { token: t.token })).body.data.ranking
    expect(total[0]).toMatchObject({ rank: 1, userId: t.demoId, totalRecords: 11 })
    const reviews = (await t.call('GET', '/api/admin/rankings/reviews?limit=2', { token: t.token })).body.data.ranking
    expect(reviews.map((r: { userId: number }) => r.userId)).toEqual([other, t.demoId])
    expect((await t.call('GET', '/api/admin/rankings/money', { token: t.token })).status).toBe(400)
  })
})
