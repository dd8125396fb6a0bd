import { describe, expect, it } from 'vitest'
import { HOST, type TestApp, makeApp } from '../testApp'

const ORIGIN = 'http://localhost:4173'

async function start(t: TestApp, origin = ORIGIN): Promise<string> {
  const res = await t.call('GET', '/api/auth/wechat/login-url', { headers: { origin } })
  expect(res.status).toBe(200)
  return new URL(res.body.data.authUrl).searchParams.get('state')!
}

/** Follows the fake authorisation page with one outcome; answers where it sends the browser. */
async function authorise(t: TestApp, nonce: string, outcome: string): Promise<URL> {
  const res = await t.app.inject({ method: 'GET', url: `/__dev/wechat/authorize?state=${nonce}&outcome=${outcome}`, headers: { host: HOST } })
  expect(res.statusCode).toBe(302)
  return new URL(res.headers.location as string)
}

async function tempToken(t: TestApp): Promise<string> {
  return (await authorise(t, await start(t), 'unbound')).searchParams.get('temp_token')!
}

describe('wechat sign-in', () => {
  it('hands out the fake page only for one of our origins', async () => {
    const t = makeApp()
    const res = await t.call('GET', '/api/auth/wechat/login-url')
    expect(res.status).toBe(400)
    const nonce = await start(t)
    const page = await t.app.inject({ method: 'GET', url: `/__dev/wechat/authorize?state=${nonce}`, headers: { host: HOST } })
    expect(page.body).toContain('data-outcome="unbound"')
    const forged = await t.app.inject({ method: 'GET', url: '/__dev/wechat/authorize?state=guess&outcome=returning', headers: { host: HOST } })
    expect(forged.statusCode).toBe(400)
  })

  it.each([
    ['returning', '/login', { from: 'wechat' }],
    ['new_user', '/login', { from: 'wechat', new_user: '1' }],
    ['no_unionid', '/login', { error: 'no_unionid' }],
  ])('returns %s to the app origin', async (outcome, path, query) => {
    const t = makeApp()
    const back = await authorise(t, await start(t), outcome)
    expect(back.origin + back.pathname).toBe(ORIGIN + path)
    expect(Object.fromEntries(back.searchParams)).toMatchObject(query)
    const token = back.searchParams.get('token')
    if (token) expect((await t.call('GET', '/api/auth/me', { token })).status).toBe(200)
  })

  it('sends a start from the desktop app back to the web site, where the shell catches it', async () => {
    const t = makeApp()
    const back = await authorise(t, await start(t, 'velquora://localhost'), 'unbound')
    expect(back.origin + back.pathname).toBe('https://www.velquora.com/wechat-bind')
    expect(back.searchParams.get('temp_token')).toBeTruthy()
  })

  it('uses a start once', async () => {
    const t = makeApp()
    const nonce = await start(t)
    await authorise(t, nonce, 'returning')
    const again = await t.app.inject({ method: 'GET', url: `/__dev/wechat/authorize?state=${nonce}&outcome=returning`, headers: { host: HOST } })
    expect(again.statusCode).toBe(400)
  })
})

describe('wechat binding', () => {
  it('creates a new account once per temporary token', async () => {
    const t = makeApp()
    const temp = await tempToken(t)
    const first = await t.call('POST', '/api/auth/wechat/complete-bind', { body: { temp_token: temp, action: 'create_new' } })
    expect(first.status).toBe(200)
    expect(typeof first.body.data.token).toBe('string')
    const second = await t.call('POST', '/api/auth/wechat/complete-bind', { body: { temp_token: temp, action: 'create_new' } })
    expect(second.status).toBe(400)
  })

  it('binds to an e-mail account only with the code mailed to it, keeping the token for a retry', async () => {
    const t = makeApp()
    const temp = await tempToken(t)
    const email = 'demo@velquora.test'
    await t.call('POST', '/api/auth/send-login-code', { body: { email } })
    const code = t.state.mails.at(-1)!.code!
    const wrong = await t.call('POST', '/api/auth/wechat/bind-to-email', { body: { temp_token: temp, email, code: code === '000000' ? '111111' : '000000' } })
    expect(wrong).toMatchObject({ status: 400, body: { message: '验证码错误，请重新输入' } })
    const right = await t.call('POST', '/api/auth/wechat/bind-to-email', { body: { temp_token: temp, email, code } })
    expect(right.status).toBe(200)
    expect(right.body.data.user.email).toBe(email)
  })

  it('refuses an expired temporary token', async () => {
    let now = Date.parse('2025-03-12T04:00:00Z')
    const t = makeApp({ now: () => now })
    const temp = await tempToken(t)
    now += 11 * 60_000
    const res = await t.call('POST', '/api/auth/wechat/complete-bind', { body: { temp_token: temp, action: 'create_new' } })
    expect(res).toMatchObject({ status: 400, body: { message: '微信验证已过期，请重新扫码登录' } })
  })
})
