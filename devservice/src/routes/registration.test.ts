import { describe, expect, it } from 'vitest'
import { DEMO_EMAIL } from '../seed'
import { DEMO_PASSWORD, NOW, type TestApp, captcha, login, makeApp } from '../testApp'

const EMAIL = 'fresh@velquora.test'

async function latestMail(t: TestApp, to: string) {
  return (await t.call('GET', `/__dev/mail?to=${encodeURIComponent(to)}`)).body.data.latest
}

async function verified(t: TestApp, email: string): Promise<boolean> {
  return (await t.call('GET', `/api/auth/check-email-verification?email=${encodeURIComponent(email)}`)).body.data.emailVerified
}

describe('stepwise registration', () => {
  it('verifies the address by the mailed link, then completes the account', async () => {
    const t = makeApp()
    expect((await t.call('POST', '/api/auth/pre-register', { body: { email: EMAIL } })).status).toBe(200)
    expect(await verified(t, EMAIL)).toBe(false)
    const mail = await latestMail(t, EMAIL)
    expect(mail.link).toBe(`/verify-email?token=${encodeURIComponent(mail.token)}`)
    expect((await t.call('GET', `/api/auth/verify-email?token=${encodeURIComponent(mail.token)}`)).status).toBe(200)
    expect(await verified(t, EMAIL)).toBe(true)

    const form = { email: EMAIL, nickname: '新用户', password: 'secret1' }
    const wrong = await t.call('POST', '/api/auth/complete-registration', { body: { ...form, ...(await captcha(t)), captchaAnswer: '0' } })
    expect(wrong.status).toBe(400)
    expect(wrong.body.message).toContain('验证码')
    const done = await t.call('POST', '/api/auth/complete-registration', { body: { ...form, ...(await captcha(t)) } })
    expect(done.status).toBe(201)
    expect(done.body.data.user).toMatchObject({ email: EMAIL, nickname: '新用户', hasPassword: true })
    expect((await t.call('GET', '/api/auth/me', { token: done.body.data.token })).status).toBe(200)
    expect((await login(t, EMAIL, 'secret1')).status).toBe(200)
  })

  it.each([
    ['an address already registered', DEMO_EMAIL, 409],
    ['an invalid address', 'fresh@', 400],
  ])('pre-registration refuses %s', async (_name, email, status) => {
    const res = await makeApp().call('POST', '/api/auth/pre-register', { body: { email } })
    expect(res.status).toBe(status)
  })

  it('keeps the captcha of a form refused for another reason', async () => {
    const t = makeApp()
    await t.call('POST', '/api/auth/pre-register', { body: { email: EMAIL } })
    const c = await captcha(t)
    const early = await t.call('POST', '/api/auth/complete-registration', { body: { email: EMAIL, nickname: '新用户', password: 'secret1', ...c } })
    expect(early.body.message).toBe('邮箱尚未验证，请先完成邮箱验证')
    const taken = await t.call('POST', '/api/auth/complete-registration', { body: { email: DEMO_EMAIL, nickname: 'x', password: 'secret1', ...c } })
    expect(taken.status).toBe(409)
    expect(t.state.captchas.has(c.captchaId)).toBe(true)
  })

  it('refuses a verification token that is unknown, used or expired', async () => {
    let now = NOW
    const t = makeApp({ now: () => now })
    await t.call('POST', '/api/auth/pre-register', { body: { email: EMAIL } })
    const { token } = await latestMail(t, EMAIL)
    expect((await t.call('GET', '/api/auth/verify-email?token=made-up')).status).toBe(400)
    now += 24 * 3600_000
    const late = await t.call('GET', `/api/auth/verify-email?token=${encodeURIComponent(token)}`)
    expect(late.status).toBe(400)
    expect(late.body.message).toBe('验证链接已过期或无效，请重新发送验证邮件')
  })
})

describe('direct registration and verification mails', () => {
  it('makes an unverified account that signs in once the address is verified', async () => {
    let now = NOW
    const t = makeApp({ now: () => now })
    const res = await t.call('POST', '/api/auth/register', { body: { email: EMAIL, password: 'secret1', nickname: '直接' } })
    expect(res.status).toBe(201)
    expect(res.body.data).toMatchObject({ emailVerificationRequired: true, user: { email: EMAIL } })
    expect(res.body.data.token).toBeUndefined()
    const blocked = await login(t, EMAIL, 'secret1')
    expect(blocked.status).toBe(403)
    expect(blocked.body.message).toBe('请先验证您的邮箱地址后再登录')

    expect((await t.call('POST', '/api/auth/resend-email-verification', { body: { email: EMAIL } })).status).toBe(429)
    now += 60_000
    expect((await t.call('POST', '/api/auth/resend-email-verification', { body: { email: EMAIL } })).status).toBe(200)
    const { token } = await latestMail(t, EMAIL)
    await t.call('GET', `/api/auth/verify-email?token=${encodeURIComponent(token)}`)
    expect((await login(t, EMAIL, 'secret1')).status).toBe(200)
    const again = await t.call('POST', '/api/auth/resend-email-verification', { body: { email: EMAIL } })
    expect(again.status).toBe(400)
    expect(again.body.message).toBe('邮箱已经验证过了')
  })

  it.each([
    ['an address that is taken', { email: DEMO_EMAIL, password: 'secret1' }, 409],
    ['a short password', { email: EMAIL, password: '12345' }, 400],
  ])('refuses %s', async (_name, body, status) => {
    expect((await makeApp().call('POST', '/api/auth/register', { body })).status).toBe(status)
  })

  it('answers 404 for a verification mail to an unknown address', async () => {
    const res = await makeApp().call('POST', '/api/auth/resend-email-verification', { body: { email: EMAIL } })
    expect(res.status).toBe(404)
    expect(res.body.message).toBe('该邮箱地址未注册')
  })
})

describe('password reset', () => {
  it('sets the new password from the mailed token and ends the old sessions', async () => {
    const t = makeApp()
    const sent = await t.call('POST', '/api/auth/forgot-password', { body: { email: DEMO_EMAIL } })
    expect(sent.body.data.message).toBe('重置邮件已发送，请检查您的邮箱')
    const { token, link } = await latestMail(t, DEMO_EMAIL)
    expect(link).toContain('/reset-password?token=')
    const res = await t.call('POST', '/api/auth/reset-password', { body: { token, newPassword: 'reset-1', confirmPassword: 'reset-1' } })
    expect(res.status).toBe(200)
    expect((await t.call('GET', '/api/auth/me', { token: t.demoToken })).status).toBe(401)
    expect((await login(t, DEMO_EMAIL, DEMO_PASSWORD)).status).toBe(401)
    expect((await login(t, DEMO_EMAIL, 'reset-1')).status).toBe(200)
    const reuse = await t.call('POST', '/api/auth/reset-password', { body: { token, newPassword: 'reset-2', confirmPassword: 'reset-2' } })
    expect(reuse.status).toBe(404)
  })

  it.each([
    ['no token', { newPassword: 'reset-1' }, 400],
    ['an unknown token', { token: 'made-up', newPassword: 'reset-1' }, 404],
  ])('refuses %s', async (_name, body, status) => {
    expect((await makeApp().call('POST', '/api/auth/reset-password', { body })).status).toBe(status)
  })

  it('keeps the ticket when the new password is refused', async () => {
    const t = makeApp()
    await t.call('POST', '/api/auth/forgot-password', { body: { email: DEMO_EMAIL } })
    const { token } = await latestMail(t, DEMO_EMAIL)
    const bad = await t.call('POST', '/api/auth/reset-password', { body: { token, newPassword: 'reset-1', confirmPassword: 'reset-2' } })
    expect(bad.body.message).toBe('两次输入的密码不一致')
    const good = await t.call('POST', '/api/auth/reset-password', { body: { token, newPassword: 'reset-1', confirmPassword: 'reset-1' } })
    expect(good.status).toBe(200)
  })

  it.each([
    ['an unknown address', 'nobody@velquora.test', 404],
    ['an invalid address', 'nobody', 400],
  ])('forgot-password refuses %s', async (_name, email, status) => {
    expect((await makeApp().call('POST', '/api/auth/forgot-password', { body: { email } })).status).toBe(status)
  })
})
