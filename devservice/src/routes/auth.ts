import type { FastifyPluginAsync } from 'fastify'
import { MAIL_INTERVAL_MS, createUser, isEmail, normalizeEmail, stringBody } from '../accounts'
import { CAPTCHA_TEXTS, checkCaptcha } from '../captchas'
import { fail, ok } from '../envelope'
import { takeLoginCode } from '../loginCodes'
import { publicUser } from '../publicUser'
import { bearerToken, requireUser } from '../requireUser'
import { sixDigitCode, verifyPassword } from '../secrets'
import type { State } from '../state'

const CODE_TTL_MS = 5 * 60_000
export const DISABLED_TEXT = '该账户已被禁用，请联系管理员'

interface LoginBody { email?: string; password?: string; captchaId?: string; captchaAnswer?: string }
interface CodeBody { email?: string; code?: string }

/** Sign-in by password or e-mail code, and sign-out. */
export const authRoutes: FastifyPluginAsync<{ state: State }> = async (app, { state }) => {
  app.post<{ Body: LoginBody }>('/auth/login',
    { schema: { body: stringBody(['email', 'password', 'captchaId', 'captchaAnswer']) } },
    async (req, reply) => {
      const email = normalizeEmail(req.body.email)
      const password = req.body.password ?? ''
      if (!email || !password) return fail(reply, 400, '请输入邮箱和密码')
      if (!isEmail(email)) return fail(reply, 400, '请输入有效的邮箱地址')
      const captcha = checkCaptcha(state, req.body.captchaId, req.body.captchaAnswer)
      if (captcha !== 'ok') return fail(reply, 400, CAPTCHA_TEXTS[captcha])
      const user = state.userByEmail(email)
      if (!user) return fail(reply, 404, '用户不存在，请先注册账户')
      if (!(await verifyPassword(password, user.passwordHash))) return fail(reply, 401, '邮箱或密码错误，请检查后重试')
      if (!user.emailVerified) return fail(reply, 403, '请先验证您的邮箱地址后再登录')
      if (state.disabledAccounts.has(user.id)) return fail(reply, 403, DISABLED_TEXT)
      return ok({ user: publicUser(user), token: state.createSession(user.id) })
    })

  app.post<{ Body: CodeBody }>('/auth/send-login-code',
    { schema: { body: stringBody(['email'], ['email']) } },
    async (req, reply) => {
      const email = normalizeEmail(req.body.email)
      if (!isEmail(email)) return fail(reply, 400, '请输入有效的邮箱地址')
      if (state.mailedRecently('login-code', email, MAIL_INTERVAL_MS)) return fail(reply, 429, '请求过于频繁，请稍后再试')
      const code = sixDigitCode()
      state.loginCodes.set(email, { code, expiresAt: state.now() + CODE_TTL_MS, attempts: 0 })
      state.sendMail({
        to: email, kind: 'login-code', code,
        subject: 'Velquora 登录验证码',
        text: `你的登录验证码是 ${code}，5分钟内有效。`,
      })
      return ok({ expiresIn: CODE_TTL_MS / 1000 }, '验证码已发送到您的邮箱')
    })

  app.post<{ Body: CodeBody }>('/auth/login-with-code',
    { schema: { body: stringBody(['email', 'code']) } },
    async (req, reply) => {
      const email = normalizeEmail(req.body.email)
      const code = (req.body.code ?? '').trim()
      if (!isEmail(email)) return fail(reply, 400, '请输入有效的邮箱地址')
      const refused = takeLoginCode(state, email, code)
      if (refused) return fail(reply, 400, refused)
      let user = state.userByEmail(email)
      if (user && state.disabledAccounts.has(user.id)) return fail(reply, 403, DISABLED_TEXT)
      const isNewUser = !user
      user ??= createUser(state, { email, nickname: email.split('@')[0]!, passwordHash: null, emailVerified: true })
      user.emailVerified = true
      return ok({
        token: state.createSession(user.id),
        user: publicUser(user),
        isNewUser,
        needSetPassword: user.passwordHash === null,
      })
    })

  app.post('/auth/logout', { onRequest: requireUser(state) }, async req => {
    state.revokeSession(bearerToken(req)!)
    return ok(null)
  })
}
