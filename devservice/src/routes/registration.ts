import type { FastifyPluginAsync } from 'fastify'
import { MAIL_INTERVAL_MS, PASSWORD_MIN, createUser, isEmail, normalizeEmail, stringBody } from '../accounts'
import { CAPTCHA_TEXTS, checkCaptcha } from '../captchas'
import { fail, ok } from '../envelope'
import { publicUser } from '../publicUser'
import { digest, hashPassword, newToken } from '../secrets'
import type { State } from '../state'

const VERIFY_TTL_MS = 24 * 3600_000
const RESET_TTL_MS = 3600_000
const REGISTERED = '该邮箱已被注册，请使用其他邮箱或直接登录'
const NOT_REGISTERED = '该邮箱地址未注册'
const TOO_OFTEN = '请求过于频繁，请稍后再试'

interface Body {
  email?: string
  nickname?: string
  password?: string
  confirmPassword?: string
  newPassword?: string
  captchaId?: string
  captchaAnswer?: string
  token?: string
}

function mailVerification(state: State, email: string, kind: 'registration' | 'account'): void {
  const token = newToken()
  state.verifications.set(digest(token), { email, kind, expiresAt: state.now() + VERIFY_TTL_MS })
  const link = `/verify-email?token=${encodeURIComponent(token)}`
  state.sendMail({
    to: email, kind: 'verify-email', token, link,
    subject: '验证你的 Velquora 邮箱',
    text: `请打开以下链接完成邮箱验证（24小时内有效）：${link}`,
  })
}

/** New accounts, e-mail verification and password reset. */
export const registrationRoutes: FastifyPluginAsync<{ state: State }> = async (app, { state }) => {
  const body = { schema: { body: stringBody(['email', 'nickname', 'password', 'confirmPassword', 'newPassword', 'captchaId', 'captchaAnswer', 'token']) } }

  app.post<{ Body: Body }>('/auth/register', body, async (req, reply) => {
    const email = normalizeEmail(req.body.email)
    const password = req.body.password ?? ''
    if (!isEmail(email)) return fail(reply, 400, '请输入有效的邮箱地址')
    if (password.length < PASSWORD_MIN) return fail(reply, 400, `密码长度不能少于${PASSWORD_MIN}位`)
    if (state.userByEmail(email)) return fail(reply, 409, REGISTERED)
    const user = createUser(state, {
      email, nickname: (req.body.nickname ?? '').trim(), passwordHash: await hashPassword(password), emailVerified: false,
    })
    mailVerification(state, email, 'account')
    reply.code(201)
    return ok({ user: publicUser(user), emailVerificationRequired: true })
  })

  app.post<{ Body: Body }>('/auth/pre-register', body, async (req, reply) => {
    const email = normalizeEmail(req.body.email)
    if (!isEmail(email)) return fail(reply, 400, '请输入有效的邮箱地址')
    if (state.userByEmail(email)) return fail(reply, 409, REGISTERED)
    if (!state.pendingRegistrations.has(email)) state.pendingRegistrations.set(email, { verified: false })
    mailVerification(state, email, 'registration')
    return ok({ email }, '验证邮件已发送到您的邮箱')
  })

  app.get<{ Querystring: { email?: string } }>('/auth/check-email-verification', async req => {
    const email = normalizeEmail(req.query.email)
    const verified = state.userByEmail(email)?.emailVerified ?? state.pendingRegistrations.get(email)?.verified ?? false
    return ok({ email, emailVerified: verified })
  })

  app.get<{ Querystring: { token?: string } }>('/auth/verify-email', async (req, reply) => {
    const key = digest(String(req.query.token ?? ''))
    const entry = state.verifications.get(key)
    state.verifications.delete(key)
    if (!entry || entry.expiresAt <= state.now()) return fail(reply, 400, '验证链接已过期或无效，请重新发送验证邮件')
    const user = state.userByEmail(entry.email)
    if (user) user.emailVerified = true
    else state.pendingRegistrations.set(entry.email, { verified: true })
    return ok({ email: entry.email }, '邮箱验证成功')
  })

  app.post<{ Body: Body }>('/auth/resend-email-verification', body, async (req, reply) => {
    const email = normalizeEmail(req.body.email)
    if (!isEmail(email)) return fail(reply, 400, '请输入有效的邮箱地址')
    const user = state.userByEmail(email)
    const pending = state.pendingRegistrations.get(email)
    if (!user && !pending) return fail(reply, 404, NOT_REGISTERED)
    if (user ? user.emailVerified : pending!.verified) return fail(reply, 400, '邮箱已经验证过了')
    if (state.mailedRecently('verify-email', email, MAIL_INTERVAL_MS)) return fail(reply, 429, TOO_OFTEN)
    mailVerification(state, email, user ? 'account' : 'registration')
    return ok(null, '验证邮件已重新发送，请检查您的邮箱')
  })

  app.post<{ Body: Body }>('/auth/complete-registration', body, async (req, reply) => {
    const email = normalizeEmail(req.body.email)
    const nickname = (req.body.nickname ?? '').trim()
    const password = req.body.password ?? ''
    if (!isEmail(email)) return fail(reply, 400, '请输入有效的邮箱地址')
    if (state.userByEmail(email)) return fail(reply, 409, REGISTERED)
    if (!nickname) return fail(reply, 400, '请输入昵称')
    if (password.length < PASSWORD_MIN) return fail(reply, 400, `密码长度不能少于${PASSWORD_MIN}位`)
    if (!state.pendingRegistrations.get(email)?.verified) return fail(reply, 400, '邮箱尚未验证，请先完成邮箱验证')
    // Checked last, so a refused form keeps its captcha.
    const captcha = checkCaptcha(state, req.body.captchaId, req.body.captchaAnswer)
    if (captcha !== 'ok') return fail(reply, 400, CAPTCHA_TEXTS[captcha])
    state.pendingRegistrations.delete(email)
    const user = createUser(state, { email, nickname, passwordHash: await hashPassword(password), emailVerified: true })
    reply.code(201)
    return ok({ token: state.createSession(user.id), user: publicUser(user) })
  })

  app.post<{ Body: Body }>('/auth/forgot-password', body, async (req, reply) => {
    const email = normalizeEmail(req.body.email)
    if (!isEmail(email)) return fail(reply, 400, '请输入有效的邮箱地址')
    const user = state.userByEmail(email)
    if (!user) return fail(reply, 404, NOT_REGISTERED)
    if (state.mailedRecently('reset-password', email, MAIL_INTERVAL_MS)) return fail(reply, 429, TOO_OFTEN)
    const token = newToken()
    state.resetTickets.set(digest(token), { userId: user.id, expiresAt: state.now() + RESET_TTL_MS })
    const link = `/reset-password?token=${encodeURIComponent(token)}`
    state.sendMail({
      to: email, kind: 'reset-password', token, link,
      subject: '重置你的 Velquora 密码',
      text: `请打开以下链接设置新密码（1小时内有效）：${link}`,
    })
    return ok({ message: '重置邮件已发送，请检查您的邮箱' })
  })

  app.post<{ Body: Body }>('/auth/reset-password', body, async (req, reply) => {
    const { token, newPassword = '', confirmPassword } = req.body
    if (!token) return fail(reply, 400, '重置链接已失效或参数无效')
    const key = digest(token)
    const ticket = state.resetTickets.get(key)
    if (!ticket) return fail(reply, 404, '重置链接不存在或已失效')
    if (ticket.expiresAt <= state.now()) {
      state.resetTickets.delete(key)
      return fail(reply, 400, '重置链接已失效，请重新申请')
    }
    if (newPassword.length < PASSWORD_MIN) return fail(reply, 400, `密码长度不能少于${PASSWORD_MIN}位`)
    if (confirmPassword !== undefined && confirmPassword !== newPassword) return fail(reply, 400, '两次输入的密码不一致')
    const user = state.users.get(ticket.userId)
    if (!user) return fail(reply, 404, '重置链接不存在或已失效')
    state.resetTickets.delete(key)
    user.passwordHash = await hashPassword(newPassword)
    // Whoever held the old password loses the sessions it opened.
    state.revokeSessionsOf(user.id)
    return ok({ message: '密码重置成功！' })
  })
}
