import { describe, expect, it } from 'vitest'
import { makeApp } from './testApp'

describe('the guards in front of every route', () => {
  it.each([
    ['127.0.0.1:3000', 401],
    ['localhost:3000', 401],
    ['[::1]:3000', 401],
    ['LOCALHOST:3000', 401],
    ['evil.example:3000', 421],
    ['127.0.0.1:3001', 421],
    ['localhost', 421],
    ['127.0.0.1.nip.io:3000', 421],
  ])('Host %s answers %i', async (host, status) => {
    const t = makeApp()
    const res = await t.call('GET', '/api/auth/me', { headers: { host } })
    expect(res.status).toBe(status)
    expect(res.body.success).toBe(false)
  })

  it.each(['velquora://localhost', 'http://localhost:1420', 'http://localhost:4173', 'http://127.0.0.1:4173'])(
    'answers a preflight from %s and echoes the origin', async origin => {
      const t = makeApp()
      const res = await t.call('OPTIONS', '/api/records/5', {
        headers: { origin, 'access-control-request-method': 'PUT', 'access-control-request-headers': 'authorization,content-type' },
      })
      expect(res.status).toBe(204)
      expect(res.headers['access-control-allow-origin']).toBe(origin)
      expect(res.headers['access-control-allow-methods']).toContain('PATCH')
      expect(String(res.headers['access-control-allow-headers'])).toMatch(/Authorization.*Content-Type.*X-Business-Review-Token/)
      expect(res.headers.vary).toBe('Origin')
      const get = await t.call('GET', '/api/auth/me', { token: t.demoToken, headers: { origin } })
      expect(get.status).toBe(200)
      expect(get.headers['access-control-allow-origin']).toBe(origin)
    })

  it.each(['https://evil.example', 'http://localhost:5173', 'null', 'http://localhost:1420.evil.example'])(
    'refuses requests and preflights from %s without CORS headers', async origin => {
      const t = makeApp()
      for (const [method, headers] of [
        ['OPTIONS', { origin, 'access-control-request-method': 'POST' }],
        ['POST', { origin }],
      ] as const) {
        const res = await t.call(method, '/api/auth/logout', { token: t.demoToken, headers })
        expect(res.status).toBe(403)
        expect(res.headers['access-control-allow-origin']).toBeUndefined()
      }
      // The refused POST did not sign the demo user out.
      expect((await t.call('GET', '/api/auth/me', { token: t.demoToken })).status).toBe(200)
    })

  it('lets requests without an Origin through, with Vary set', async () => {
    const t = makeApp()
    const res = await t.call('GET', '/api/auth/me', { token: t.demoToken })
    expect(res.status).toBe(200)
    expect(res.headers.vary).toBe('Origin')
    expect(res.headers['access-control-allow-origin']).toBeUndefined()
  })
})

describe('answers outside the routes', () => {
  it('hides the details of a server error', async () => {
    const t = makeApp()
    t.app.get('/api/boom', async () => { throw new Error('db password is hunter2') })
    const res = await t.call('GET', '/api/boom')
    expect(res.status).toBe(500)
    expect(res.body).toEqual({ success: false, message: '服务器内部错误，请稍后再试', error: '服务器内部错误，请稍后再试' })
  })

  it('answers an unknown path with a 404 envelope', async () => {
    const res = await makeApp().call('GET', '/api/no-such-thing')
    expect(res.status).toBe(404)
    expect(res.body.success).toBe(false)
  })

  it('refuses a body that is not JSON with a 400 envelope', async () => {
    const t = makeApp()
    const res = await t.app.inject({
      method: 'POST', url: '/api/auth/login', payload: '{"email":', headers: { host: 'localhost:3000', 'content-type': 'application/json' },
    })
    expect(res.statusCode).toBe(400)
    expect(res.json()).toMatchObject({ success: false, message: '请求体不是有效的 JSON' })
  })

  it('takes a bodiless DELETE that still names the JSON content type', async () => {
    const t = makeApp()
    const res = await t.app.inject({
      method: 'DELETE', url: '/api/records/1',
      headers: { host: 'localhost:3000', 'content-type': 'application/json', authorization: `Bearer ${t.demoToken}` },
    })
    expect(res.statusCode).toBe(200)
  })

  it('drops __proto__ keys from bodies', async () => {
    const t = makeApp()
    const res = await t.app.inject({
      method: 'PUT', url: '/api/auth/profile',
      payload: '{"settings":{"__proto__":{"polluted":true},"darkMode":true}}',
      headers: { host: 'localhost:3000', 'content-type': 'application/json', authorization: `Bearer ${t.demoToken}` },
    })
    expect(res.json().data.user.settings).toEqual({ darkMode: true })
    expect(({} as Record<string, unknown>).polluted).toBeUndefined()
  })
})

describe('sign-in is the only group open without a token', () => {
  it.each([
    ['GET', '/api/auth/me'],
    ['PUT', '/api/auth/profile'],
    ['PUT', '/api/auth/password'],
    ['POST', '/api/auth/set-password'],
    ['POST', '/api/auth/logout'],
    ['PUT', '/api/users/tag-colors'],
    ['DELETE', '/api/users/tag-colors/work'],
    ['GET', '/api/notifications'],
    ['POST', '/api/notifications/1/read'],
    ['GET', '/api/community/activity'],
    ['POST', '/api/activity/log'],
    ['GET', '/api/records'],
    ['POST', '/api/records'],
    ['POST', '/api/records/batch'],
    ['PUT', '/api/records/1'],
    ['DELETE', '/api/records/1'],
    ['GET', '/api/records/search'],
    ['GET', '/api/records/statistics'],
    ['GET', '/api/records/tags'],
    ['GET', '/api/records/day-counts'],
    ['GET', '/api/records/tag-memory'],
  ] as const)('%s %s answers 401 without a token and with a revoked one', async (method, url) => {
    const t = makeApp()
    expect((await t.call(method, url)).status).toBe(401)
    t.state.revokeSession(t.demoToken)
    const res = await t.call(method, url, { token: t.demoToken, body: {} })
    expect(res.status).toBe(401)
    expect(res.body.message).toBe('登录已过期，请重新登录')
  })
})
