import { describe, expect, it } from 'vitest'
import { SEEDED_ADMINS } from '../admin/adminAccounts'
import { adminToken } from '../admin/adminTestSupport'
import { DEMO_EMAIL } from '../seed'
import { DEMO_PASSWORD, captcha, makeApp, type TestApp } from '../testApp'

const account = (role: string, email?: string) => SEEDED_ADMINS.find(a => a.role === role && (!email || a.email === email))!

async function adminLogin(t: TestApp, username: string, password: string) {
  return t.call('POST', '/api/admin/login', { body: { username, password, ...(await captcha(t)) } })
}


describe('POST /admin/login', () => {
  it('signs a seeded admin in with a token and the admin object', async () => {
    const t = makeApp()
    const seeded = account('readonly_admin')
    const res = await adminLogin(t, ` ${seeded.email.toUpperCase()} `, seeded.password)
    expect(res.body.data.admin).toMatchObject({ email: seeded.email, role: 'readonly_admin', username: seeded.nickname })
    expect(res.body.data.token).toMatch(/^[\w-]{43}$/)
    expect(t.state.adminAudit.at(-1)).toMatchObject({ eventType: 'login' })
  })

  it.each([
    ['a wrong password', 'admin@velquora.test', 'nope-nope', 401, '邮箱或密码错误'],
    ['an unknown address', 'nobody@velquora.test', 'velquora-admin', 401, '邮箱或密码错误'],
    ['a plain user', DEMO_EMAIL, DEMO_PASSWORD, 403, '该账号没有后台权限'],
    ['no password', 'admin@velquora.test', '', 400, '请输入管理员邮箱和密码'],
  ])('refuses %s', async (_name, username, password, status, message) => {
    const t = makeApp()
    const res = await adminLogin(t, username, password)
    expect([res.status, res.body.message]).toEqual([status, message])
  })

  it('refuses a wrong captcha answer and spends the captcha', async () => {
    const t = makeApp()
    const { captchaId } = await captcha(t)
    const body = { username: 'admin@velquora.test', password: 'velquora-admin', captchaId }
    expect((await t.call('POST', '/api/admin/login', { body: { ...body, captchaAnswer: '8' } })).body.message).toBe('验证码错误，请重新输入')
    expect((await t.call('POST', '/api/admin/login', { body: { ...body, captchaAnswer: '7' } })).body.message).toBe('验证码已过期，请刷新验证码')
  })
})

describe('the admin guard', () => {
  it('answers 401 without a token, with a user token or an unknown one', async () => {
    const t = makeApp()
    for (const token of [undefined, t.demoToken, 'not-a-token']) {
      expect((await t.call('GET', '/api/admin/stats', { token })).status).toBe(401)
    }
  })

  it('answers 401 once the account lost its admin role', async () => {
    const t = makeApp()
    const token = await adminToken(t, 'admin@velquora.test')
    t.state.userByEmail('admin@velquora.test')!.role = 'user'
    expect((await t.call('GET', '/api/admin/stats', { token })).status).toBe(401)
  })

  it.each([
    ['admin@velquora.test', 'GET', '/api/admin/stats', 200],
    ['admin@velquora.test', 'GET', '/api/admin/today-overview', 403],
    ['admin@velquora.test', 'POST', '/api/admin/notifications', 403],
    ['readonly@velquora.test', 'GET', '/api/admin/feedback/stats', 200],
    ['readonly@velquora.test', 'PUT', '/api/admin/feedback/3/status', 403],
    ['super@velquora.test', 'GET', '/api/admin/today-overview', 403],
    ['super@velquora.test', 'GET', '/api/admin/attention', 200],
    ['owner@velquora.test', 'GET', '/api/admin/today-overview?period=week', 200],
  ])('%s %s %s → %i', async (email, method, url, status) => {
    const t = makeApp()
    const res = await t.call(method as 'GET', url, { token: await adminToken(t, email) })
    expect(res.status).toBe(status)
  })

  it('leaves the download counter and the sign-in outside', async () => {
    const t = makeApp()
    expect((await t.call('POST', '/api/admin/downloads/record', { body: { platform: 'web', version: '1' } })).status).not.toBe(401)
    expect((await t.call('POST', '/api/admin/login', { body: {} })).status).toBe(400)
  })

  it('records each let-through request for the audit', async () => {
    const t = makeApp()
    const token = await adminToken(t, 'admin@velquora.test')
    await t.call('GET', '/api/admin/activity/platform-distribution?days=30', { token })
    expect(t.state.adminAudit.at(-1)).toMatchObject({ eventType: 'access', resource: 'activity' })
  })
})

describe('home figures', () => {
  it('gives the AI part of the attention list to the owner alone', async () => {
    const t = makeApp()
    const plain = await t.call('GET', '/api/admin/attention', { token: await adminToken(t, 'super@velquora.test') })
    const owner = await t.call('GET', '/api/admin/attention', { token: await adminToken(t, 'owner@velquora.test') })
    expect(plain.body.data.ai).toBeUndefined()
    expect(owner.body.data.ai.calls24h).toBe(owner.body.data.ai.features24h.reduce((n: number, f: { calls: number }) => n + f.calls, 0))
  })

  it('agrees across endpoints: sign-ups of the week, growth series and key metrics', async () => {
    const t = makeApp()
    const token = await adminToken(t, 'owner@velquora.test')
    const stats = (await t.call('GET', '/api/admin/stats', { token })).body.data.stats
    const trend = (await t.call('GET', '/api/admin/activity/user-growth-trend?days=7', { token })).body.data
    const growth = (await t.call('GET', '/api/admin/user-growth-stats', { token })).body.data
    const metrics = (await t.call('GET', '/api/admin/key-metrics', { token })).body.data
    const sum = (list: { count: number }[]) => list.reduce((n, e) => n + e.count, 0)
    expect(sum(trend.newUsersPerDay)).toBe(stats.newUsersThisWeek)
    expect(sum(growth.daily.slice(-7))).toBe(stats.newUsersThisWeek)
    expect(sum(growth.monthly)).toBe(stats.totalUsers)
    expect(trend.activeUsersPerDay.at(-1).count).toBe(metrics.dau)
    expect(metrics.mau).toBe(stats.activeUsers)
    expect(metrics.dau).toBeLessThanOrEqual(metrics.mau)
  })

  it.each([
    ['/api/admin/activity/user-growth-trend?days=14', 'days 只能是 7、30、90 或 180'],
    ['/api/admin/today-overview?period=decade', 'period 只能是 today、week、month 或 year'],
  ])('refuses %s', async (url, message) => {
    const t = makeApp()
    const res = await t.call('GET', url, { token: await adminToken(t, 'owner@velquora.test') })
    expect([res.status, res.body.message]).toEqual([400, message])
  })
})
