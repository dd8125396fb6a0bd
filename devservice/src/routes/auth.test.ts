import { describe, expect, it } from 'vitest'
import { DEMO_EMAIL } from '../seed'
import { DEMO_PASSWORD, NOW, captcha, login, makeApp } from '../testApp'

describe('POST /auth/login', () => {
  it('signs the demo user in and the token opens the profile', async () => {
    const t = makeApp()
    const res = await login(t)
    expect(res.status).toBe(200)
    expect(res.body.data.user).toMatchObject({ email: DEMO_EMAIL, nickname: '演示用户', role: 'user', hasPassword: true })
    expect(res.body.data.user.passwordHash).toBeUndefined()
    expect(res.body.data.token).toMatch(/^[A-Za-z0-9_-]{43}$/)
    const me = await t.call('GET', '/api/auth/me', { token: res.body.data.token })
    expect(me.body.data.user.id).toBe(res.body.data.user.id)
  })

  it('reads the demo password from its setting', async () => {
    const t = makeApp({ demoPassword: 'another-secret' })
    expect((await login(t)).status).toBe(401)
    expect((await login(t, DEMO_EMAIL, 'another-secret')).status).toBe(200)
  })

  it.each([
    ['a wrong password', { password: 'wrong-password' }, 401, '邮箱或密码错误，请检查后重试'],
    ['an unknown account', { email: 'nobody@velquora.test' }, 404, '用户不存在，请先注册账户'],
    ['an e-mail in capitals', { email: ' DEMO@Velquora.test ' }, 200, undefined],
    ['a wrong captcha answer', { captchaAnswer: '8' }, 400, '验证码错误，请重新输入'],
    ['an unknown captcha', { captchaId: 'made-up' }, 400, '验证码已过期，请刷新验证码'],
    ['no password', { password: '' }, 400, '请输入邮箱和密码'],
    ['an invalid e-mail', { email: 'demo@' }, 400, '请输入有效的邮箱地址'],
  ])('answers %s', async (_name, change, status, message) => {
    const t = makeApp()
    const body = { email: DEMO_EMAIL, password: DEMO_PASSWORD, ...(await captcha(t)), ...change }
    const res = await t.call('POST', '/api/auth/login', { body })
    expect(res.status).toBe(status)
    if (message) expect(res.body).toMatchObject({ success: false, message, error: message })
  })

  it('uses a captcha up, whether the answer was right or wrong', async () => {
    const t = makeApp()
    const c = await captcha(t)
    const wrong = await t.call('POST', '/api/auth/login', { body: { email: DEMO_EMAIL, password: 'nope', ...c } })
    expect(wrong.status).toBe(401)
    const again = await t.call('POST', '/api/auth/login', { body: { email: DEMO_EMAIL, password: DEMO_PASSWORD, ...c } })
    expect(again.status).toBe(400)
    expect(again.body.message).toContain('验证码')
  })

  it('refuses an expired captcha', async () => {
    let now = NOW
    const t = makeApp({ now: () => now })
    const c = await captcha(t)
    now += 5 * 60_000
    const res = await t.call('POST', '/api/auth/login', { body: { email: DEMO_EMAIL, password: DEMO_PASSWORD, ...c } })
    expect(res.status).toBe(400)
    expect(res.body.message).toBe('验证码已过期，请刷新验证码')
  })

  it('draws the captcha as SVG text', async () => {
    const res = await makeApp().call('GET', '/api/captcha/generate')
    expect(res.body.data.captchaSvg).toMatch(/^<svg [^>]*>.*3 \+ 4 = \?.*<\/svg>$/)
  })
})

describe('sign-in by e-mail code', () => {
  async function sendCode(t: ReturnType<typeof makeApp>, email: string) {
    const sent = await t.call('POST', '/api/auth/send-login-code', { body: { email } })
    const mail = await t.call('GET', `/__dev/mail?to=${encodeURIComponent(email)}`)
    return { sent, code: mail.body.data.latest?.code as string }
  }

  it('creates a new account on the first sign-in and asks for a password', async () => {
    const t = makeApp()
    const { sent, code } = await sendCode(t, 'new@velquora.test')
    expect(sent.status).toBe(200)
    expect(code).toMatch(/^\d{6}$/)
    const res = await t.call('POST', '/api/auth/login-with-code', { body: { email: 'new@velquora.test', code } })
    expect(res.status).toBe(200)
    expect(res.body.data).toMatchObject({ isNewUser: true, needSetPassword: true, user: { email: 'new@velquora.test', hasPassword: false } })
    const me = await t.call('GET', '/api/auth/me', { token: res.body.data.token })
    expect(me.status).toBe(200)
  })

  it('signs an existing account in without asking for a password', async () => {
    const t = makeApp()
    const { code } = await sendCode(t, DEMO_EMAIL)
    const res = await t.call('POST', '/api/auth/login-with-code', { body: { email: DEMO_EMAIL, code } })
    expect(res.body.data).toMatchObject({ isNewUser: false, needSetPassword: false, user: { id: 1 } })
  })

  it('uses a code once', async () => {
    const t = makeApp()
    const { code } = await sendCode(t, DEMO_EMAIL)
    expect((await t.call('POST', '/api/auth/login-with-code', { body: { email: DEMO_EMAIL, code } })).status).toBe(200)
    const again = await t.call('POST', '/api/auth/login-with-code', { body: { email: DEMO_EMAIL, code } })
    expect(again.status).toBe(400)
  })

  it('drops a code after five wrong guesses', async () => {
    const t = makeApp()
    const { code } = await sendCode(t, DEMO_EMAIL)
    const wrong = code === '000000' ? '111111' : '000000'
    for (let i = 0; i < 5; i++) {
      const res = await t.call('POST', '/api/auth/login-with-code', { body: { email: DEMO_EMAIL, code: wrong } })
      expect(res.body.message).toBe('验证码错误，请重新输入')
    }
    const right = await t.call('POST', '/api/auth/login-with-code', { body: { email: DEMO_EMAIL, code } })
    expect(right.status).toBe(400)
    expect(right.body.message).toBe('验证码已过期，请重新获取')
  })

  it.each([
    ['a five-digit code', '12345', '请输入6位验证码'],
    ['no code sent', '123456', '验证码已过期，请重新获取'],
  ])('refuses %s', async (_name, code, message) => {
    const res = await makeApp().call('POST', '/api/auth/login-with-code', { body: { email: DEMO_EMAIL, code } })
    expect(res.status).toBe(400)
    expect(res.body.message).toBe(message)
  })

  it('answers 429 to a second code within a minute, and sends again after it', async () => {
    let now = NOW
    const t = makeApp({ now: () => now })
    await sendCode(t, DEMO_EMAIL)
    const again = await t.call('POST', '/api/auth/send-login-code', { body: { email: DEMO_EMAIL } })
    expect(again.status).toBe(429)
    expect(again.body.message).toBe('请求过于频繁，请稍后再试')
    now += 60_000
    expect((await t.call('POST', '/api/auth/send-login-code', { body: { email: DEMO_EMAIL } })).status).toBe(200)
  })

  it('refuses an invalid address', async () => {
    const res = await makeApp().call('POST', '/api/auth/send-login-code', { body: { email: 'not an address' } })
    expect(res.status).toBe(400)
  })
})

describe('POST /auth/logout', () => {
  it('ends only the session it was sent with', async () => {
    const t = makeApp()
    const other = (await login(t)).body.data.token
    expect((await t.call('POST', '/api/auth/logout', { token: t.demoToken })).status).toBe(200)
    expect((await t.call('GET', '/api/auth/me', { token: t.demoToken })).status).toBe(401)
    expect((await t.call('GET', '/api/auth/me', { token: other })).status).toBe(200)
  })
})
