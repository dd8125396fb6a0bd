import { describe, expect, it } from 'vitest'
import { buildApp } from '../app'
import { DEMO_EMAIL } from '../seed'
import { createState } from '../state'
import { HOST, login, makeApp } from '../testApp'

describe('POST /__dev/reset', () => {
  it('restores the seed and forgets sessions, users, mails and faults', async () => {
    const t = makeApp()
    const token = t.demoToken
    await t.call('DELETE', '/api/records/1', { token })
    await t.call('POST', '/api/records', { token, body: { startTime: '2025-03-12T09:00:00+08:00', endTime: '2025-03-12T10:00:00+08:00' } })
    await t.call('PUT', '/api/auth/profile', { token, body: { nickname: '改过', settings: { darkMode: true } } })
    await t.call('POST', '/api/notifications/1/read', { token })
    await t.call('POST', '/api/auth/register', { body: { email: 'x@velquora.test', password: 'secret1' } })
    await t.call('POST', '/__dev/faults', { body: { path: '/captcha/generate', status: 500 } })

    expect((await t.call('POST', '/__dev/reset')).status).toBe(200)

    expect((await t.call('GET', '/api/auth/me', { token })).status).toBe(401)
    const fresh = (await login(t)).body.data
    expect(fresh.user).toMatchObject({ id: 1, nickname: '演示用户', settings: {} })
    const records = await t.call('GET', '/api/records', { token: fresh.token })
    expect(records.body.data.pagination.total).toBe(11)
    expect(records.body.data.records.some((r: { id: number }) => r.id === 1)).toBe(true)
    expect((await t.call('GET', '/api/notifications', { token: fresh.token })).body.data.unreadCount).toBe(2)
    expect((await t.call('GET', '/__dev/mail')).body.data.mails).toEqual([])
    expect(t.state.userByEmail('x@velquora.test')).toBeUndefined()
    const created = await t.call('POST', '/api/records', { token: fresh.token, body: { startTime: '2025-03-12T09:00:00+08:00', endTime: '2025-03-12T10:00:00+08:00' } })
    expect(created.body.data.id).toBe(12)
  })
})

describe('injected faults', () => {
  it('answers as told for the given number of requests, then expires', async () => {
    const t = makeApp()
    const body = { success: false, message: '服务维护中' }
    const made = await t.call('POST', '/__dev/faults', { body: { method: 'get', path: '/records', status: 503, body, times: 2 } })
    expect(made.status).toBe(201)
    // A preflight passes and uses nothing up.
    await t.call('OPTIONS', '/api/records', { headers: { origin: 'http://localhost:4173', 'access-control-request-method': 'GET' } })
    const seen = []
    for (let i = 0; i < 3; i++) seen.push((await t.call('GET', '/api/records', { token: t.demoToken })))
    expect(seen.map(r => r.status)).toEqual([503, 503, 200])
    expect(seen[0]!.body).toEqual(body)
  })

  it('catches only the requests of the token it names, and never shows that token back', async () => {
    const t = makeApp()
    const made = await t.call('POST', '/__dev/faults', { body: { path: '/records', status: 401, token: t.demoToken } })
    expect(JSON.stringify(made.body)).not.toContain(t.demoToken)
    const other = t.state.createSession(t.state.users.get(1)!.id)
    expect((await t.call('GET', '/api/records', { token: other })).status).toBe(200)
    expect((await t.call('GET', '/api/records', { token: t.demoToken })).status).toBe(401)
  })

  it.each([
    ['/auth/*', 'POST', '/api/auth/login', true],
    ['/auth/*', 'GET', '/api/captcha/generate', false],
    ['/records', 'GET', '/api/records/5', false],
    ['/records*', 'PUT', '/api/records/5', true],
    ['/records', 'GET', '/api/records?page=2', true],
  ] as const)('path %s catches %s %s: %s', async (path, method, url, caught) => {
    const t = makeApp()
    await t.call('POST', '/__dev/faults', { body: { path, status: 418 } })
    const res = await t.call(method, url, { token: t.demoToken, body: method === 'GET' ? undefined : {} })
    expect(res.status === 418).toBe(caught)
    if (caught) expect(res.body).toEqual({ success: false, message: '开发服务注入的故障（418）', error: '开发服务注入的故障（418）' })
  })

  it('delays a request and then lets it through', async () => {
    const t = makeApp()
    await t.call('POST', '/__dev/faults', { body: { path: '/auth/me', delayMs: 120, times: 1 } })
    const started = Date.now()
    const res = await t.call('GET', '/api/auth/me', { token: t.demoToken })
    expect(res.status).toBe(200)
    expect(Date.now() - started).toBeGreaterThanOrEqual(110)
    expect(t.state.faults).toEqual([])
  })

  // The dropped connection itself shows only on a real socket (the capture end-to-end test meets it).
  it('lets a request whose answer is dropped do its work', async () => {
    const t = makeApp()
    const made = await t.call('POST', '/__dev/faults', { body: { method: 'POST', path: '/records/batch', dropAnswer: true, times: 1 } })
    expect(made.body.data).toMatchObject({ dropAnswer: true, remaining: 1 })
    const body = [{ startTime: '2025-03-12T08:00:00+08:00', endTime: '2025-03-12T09:00:00+08:00', content: '写作' }]
    await t.call('POST', '/api/records/batch', { token: t.demoToken, body })
    expect(t.state.records.size).toBe(12)
    expect(t.state.faults).toEqual([])
    expect((await t.call('POST', '/api/records/batch', { token: t.demoToken, body })).status).toBe(409)
  })

  it("deletes only one account's faults when asked with its token", async () => {
    const t = makeApp()
    await t.call('POST', '/__dev/faults', { body: { path: '/records', status: 503, token: t.demoToken } })
    await t.call('POST', '/__dev/faults', { body: { path: '/records', status: 418, token: 'someone-else' } })
    await t.call('DELETE', `/__dev/faults?token=${encodeURIComponent(t.demoToken)}`)
    expect((await t.call('GET', '/api/records', { token: t.demoToken })).status).toBe(200)
    expect((await t.call('GET', '/api/records', { token: 'someone-else' })).status).toBe(418)
  })

  it('keeps a fault without a count until the faults are deleted', async () => {
    const t = makeApp()
    await t.call('POST', '/__dev/faults', { body: { method: 'POST', path: '/records/batch', status: 500 } })
    for (let i = 0; i < 3; i++) expect((await t.call('POST', '/api/records/batch', { token: t.demoToken, body: [] })).status).toBe(500)
    await t.call('DELETE', '/__dev/faults')
    expect((await t.call('POST', '/api/records/batch', { token: t.demoToken, body: [] })).status).toBe(400)
  })

  it.each([
    ['a path without a leading slash', { path: 'records' }],
    ['an unknown method', { path: '/records', method: 'TRACE' }],
    ['a status out of range', { path: '/records', status: 99 }],
    ['no path', { status: 500 }],
  ])('refuses %s', async (_name, body) => {
    const t = makeApp()
    expect((await t.call('POST', '/__dev/faults', { body })).status).toBe(400)
  })
})

describe('request log and mail', () => {
  it('logs method, url and status but never a token', async () => {
    const t = makeApp()
    await t.call('GET', '/api/auth/me', { token: t.demoToken })
    await t.call('POST', '/api/auth/pre-register', { body: { email: 'new@velquora.test' } })
    const { token } = (await t.call('GET', '/__dev/mail?to=new@velquora.test')).body.data.latest
    await t.call('GET', `/api/auth/verify-email?token=${encodeURIComponent(token)}&lang=zh`)
    const { requests } = (await t.call('GET', '/__dev/requests')).body.data
    expect(requests.map((r: { method: string; url: string; status: number }) => [r.method, r.url, r.status])).toEqual([
      ['GET', '/api/auth/me', 200],
      ['POST', '/api/auth/pre-register', 200],
      ['GET', '/api/auth/verify-email?token=%5Bredacted%5D&lang=zh', 200],
    ])
    expect(requests[0].time).toMatch(/^\d{4}-\d{2}-\d{2}T/)
    const text = JSON.stringify(requests)
    expect(text).not.toContain(t.demoToken)
    expect(text).not.toContain(token)
  })

  it('lists the mails of one address, newest first', async () => {
    let now = Date.parse('2025-03-12T04:00:00Z')
    const t = makeApp({ now: () => now })
    await t.call('POST', '/api/auth/send-login-code', { body: { email: DEMO_EMAIL } })
    await t.call('POST', '/api/auth/send-login-code', { body: { email: 'other@velquora.test' } })
    now += 60_000
    await t.call('POST', '/api/auth/forgot-password', { body: { email: DEMO_EMAIL } })
    const { mails, latest } = (await t.call('GET', `/__dev/mail?to=${encodeURIComponent('Demo@Velquora.test')}`)).body.data
    expect(mails.map((m: { kind: string }) => m.kind)).toEqual(['reset-password', 'login-code'])
    expect(latest).toEqual(mails[0])
  })

  it('has no test controls when they are switched off', async () => {
    const app = buildApp(createState(), { port: 3000, devControls: false })
    const res = await app.inject({ method: 'POST', url: '/__dev/reset', headers: { host: HOST } })
    expect(res.statusCode).toBe(404)
  })
})
