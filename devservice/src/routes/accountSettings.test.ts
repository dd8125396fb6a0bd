import { describe, expect, it } from 'vitest'
import { createUser } from '../accounts'
import { DEMO_EMAIL } from '../seed'
import { HOST, type TestApp, makeApp } from '../testApp'

const ORIGIN = 'http://localhost:4173'

function wechatAccount(t: TestApp) {
  const user = createUser(t.state, { email: 'wx9@wechat.user', nickname: '微信用户9', passwordHash: null, emailVerified: true })
  t.state.wechatIdentities.set('wx-9', user.id)
  return { user, token: t.state.createSession(user.id) }
}

async function mailCode(t: TestApp, email: string): Promise<string> {
  await t.call('POST', '/api/auth/send-login-code', { body: { email } })
  return t.state.loginCodes.get(email)!.code
}

describe('WeChat binding from the settings page', () => {
  const scene = (uid: number) => `bind_${uid}_1741752000000`

  it.each([
    ['no session', undefined, 1, 401],
    ['another user id in the scene', 'demo', 2, 403],
    ['its own user id', 'demo', 1, 200],
  ])('answers a scene with %s', async (_name, who, uid, status) => {
    const t = makeApp()
    const res = await t.call('GET', `/api/auth/wechat/login-url?scene=${scene(uid)}`, {
      headers: { origin: ORIGIN }, ...(who ? { token: t.demoToken } : {}),
    })
    expect(res.status).toBe(status)
  })

  it('binds only the account that started it and reports a second binding', async () => {
    const t = makeApp()
    const authorise = async () => {
      const url = (await t.call('GET', `/api/auth/wechat/login-url?scene=${scene(1)}`, { headers: { origin: ORIGIN }, token: t.demoToken })).body.data.authUrl
      const nonce = new URL(url).searchParams.get('state')
      const res = await t.app.inject({ method: 'GET', url: `/__dev/wechat/authorize?state=${nonce}&outcome=bind_ok`, headers: { host: HOST } })
      return new URL(res.headers.location as string)
    }
    const first = await authorise()
    expect(first.pathname).toBe('/settings')
    expect(first.searchParams.get('bind_success')).toBe('1')
    expect((await t.call('GET', '/api/auth/wechat/binding-info', { token: t.demoToken })).body.data).toMatchObject({ isBound: true })
    expect((await authorise()).searchParams.get('bind_error')).toBe('user_already_bound')
  })

  it('refuses to unbind an account made through WeChat, and unbinds any other', async () => {
    const t = makeApp()
    const { token } = wechatAccount(t)
    expect((await t.call('POST', '/api/auth/wechat/unbind', { token })).body.message).toBe('微信注册用户无法解绑')
    t.state.wechatIdentities.set('wx-demo', 1)
    expect((await t.call('POST', '/api/auth/wechat/unbind', { token: t.demoToken })).status).toBe(200)
    expect((await t.call('GET', '/api/auth/wechat/binding-info', { token: t.demoToken })).body.data.isBound).toBe(false)
  })
})

describe('POST /auth/bind-real-email', () => {
  it.each([
    ['a code sent to another address', 'other@velquora.test', 'new@velquora.test', 400],
    ['an address another account holds', DEMO_EMAIL, DEMO_EMAIL, 400],
    ['the code sent to that free address', 'new@velquora.test', 'new@velquora.test', 200],
  ])('with %s answers %s', async (_name, codeTo, email, status) => {
    const t = makeApp()
    const { user, token } = wechatAccount(t)
    const code = await mailCode(t, codeTo)
    const res = await t.call('POST', '/api/auth/bind-real-email', { token, body: { email, code } })
    expect(res.status).toBe(status)
    expect(user.email).toBe(status === 200 ? email : 'wx9@wechat.user')
  })
})

describe('DELETE /auth/delete-account', () => {
  it.each([
    ['no session', undefined, DEMO_EMAIL, 401],
    ['another address', 'demo', 'else@velquora.test', 400],
  ])('refuses %s and keeps the account', async (_name, who, email, status) => {
    const t = makeApp()
    const res = await t.call('DELETE', '/api/auth/delete-account', { body: { email }, ...(who ? { token: t.demoToken } : {}) })
    expect(res.status).toBe(status)
    expect(t.state.userByEmail(DEMO_EMAIL)).toBeDefined()
  })

  it('takes the address trimmed in any case, deletes the data and ends every token, the personal one included', async () => {
    const t = makeApp()
    const other = t.state.createSession(1)
    await t.call('POST', '/api/tokens', { token: t.demoToken, body: { name: 'API Token' } })
    const res = await t.call('DELETE', '/api/auth/delete-account', { token: t.demoToken, body: { email: `  ${DEMO_EMAIL.toUpperCase()} ` } })
    expect(res.status).toBe(200)
    expect(t.state.userByEmail(DEMO_EMAIL)).toBeUndefined()
    expect(t.state.recordsOf(1)).toEqual([])
    expect(t.state.personalTokens.size).toBe(0)
    expect((await t.call('GET', '/api/auth/me', { token: other })).status).toBe(401)
  })
})

describe('avatars', () => {
  it('takes only a listed default avatar', async () => {
    const t = makeApp()
    const list = (await t.call('GET', '/api/auth/avatars/default', { token: t.demoToken })).body.data.avatars
    expect((await t.call('POST', '/api/auth/avatar/select-default', { token: t.demoToken, body: { avatarPath: '/etc/passwd' } })).status).toBe(400)
    const res = await t.call('POST', '/api/auth/avatar/select-default', { token: t.demoToken, body: { avatarPath: list[2] } })
    expect(res.body.data.avatar).toBe(list[2])
  })
})
