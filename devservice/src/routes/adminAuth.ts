import type { FastifyPluginAsync } from 'fastify'
import { isEmail, normalizeEmail, stringBody } from '../accounts'
import { createAdminSession, recordAudit } from '../admin/adminAccounts'
import { ADMIN_ROLES } from '../adminLevels'
import { CAPTCHA_TEXTS, checkCaptcha } from '../captchas'
import { fail, ok } from '../envelope'
import { verifyPassword } from '../secrets'
import { DISABLED_TEXT } from './auth'
import type { State } from '../state'

interface AdminLoginBody { username?: string; password?: string; captchaId?: string; captchaAnswer?: string }

const WRONG = '邮箱或密码错误'

/** The console's sign-in: an account with an admin role, its own session apart from the user's. */
export const adminAuthRoutes: FastifyPluginAsync<{ state: State }> = async (app, { state }) => {
  app.post<{ Body: AdminLoginBody }>('/admin/login',
    { schema: { body: stringBody(['username', 'password', 'captchaId', 'captchaAnswer']) } },
    async (req, reply) => {
      const email = normalizeEmail(req.body.username)
      const password = req.body.password ?? ''
      if (!email || !password) return fail(reply, 400, '请输入管理员邮箱和密码')
      if (!isEmail(email)) return fail(reply, 400, '请输入有效的邮箱地址')
      const captcha = checkCaptcha(state, req.body.captchaId, req.body.captchaAnswer)
      if (captcha !== 'ok') return fail(reply, 400, CAPTCHA_TEXTS[captcha])
      const user = state.userByEmail(email)
      // One answer for an unknown address, a wrong password and a plain user, so the form tells nothing apart.
      if (!user || !(await verifyPassword(password, user.passwordHash))) return fail(reply, 401, WRONG)
      if (!ADMIN_ROLES.has(user.role)) return fail(reply, 403, '该账号没有后台权限')
      if (state.disabledAccounts.has(user.id)) return fail(reply, 403, DISABLED_TEXT)
      recordAudit(state, { userId: user.id, eventType: 'login', resource: 'login' })
      return ok({
        token: createAdminSession(state, user.id),
        admin: { id: user.id, username: user.nickname, nickname: user.nickname, email: user.email, role: user.role },
      })
    })
}
