import type { FastifyPluginAsync } from 'fastify'
import { PASSWORD_MIN, stringBody } from '../accounts'
import { fail, ok } from '../envelope'
import { publicUser } from '../publicUser'
import { requireUser } from '../requireUser'
import { hashPassword, verifyPassword } from '../secrets'
import { settingsRefusal } from '../settingsShape'
import type { State } from '../state'

const NICKNAME_MAX = 30

interface ProfileBody { nickname?: unknown; settings?: unknown }
interface PasswordBody { currentPassword?: string; newPassword?: string; confirmPassword?: string }
interface SetPasswordBody { password?: string; confirmPassword?: string }

function isPlainObject(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value)
}

/** The signed-in account: profile, settings and password. */
export const accountRoutes: FastifyPluginAsync<{ state: State }> = async (app, { state }) => {
  app.addHook('onRequest', requireUser(state))

  app.get('/auth/me', async req => ok({ user: publicUser(req.user) }))

  app.put<{ Body: ProfileBody }>('/auth/profile', { schema: { body: { type: 'object' } } }, async (req, reply) => {
    const { nickname, settings } = req.body
    if (nickname === undefined && settings === undefined) return fail(reply, 400, '没有需要更新的内容')
    if (nickname !== undefined) {
      if (typeof nickname !== 'string') return fail(reply, 400, '昵称格式不正确')
      if (nickname.trim().length > NICKNAME_MAX) return fail(reply, 400, `昵称不能超过${NICKNAME_MAX}个字符`)
    }
    if (settings !== undefined) {
      const refusal = settingsRefusal(settings)
      if (refusal) return fail(reply, 400, refusal)
    }
    const user = req.user
    if (typeof nickname === 'string') user.nickname = nickname.trim()
    // Keys a request leaves out are kept: each page sends only what it changed.
    if (isPlainObject(settings)) user.settings = { ...user.settings, ...settings }
    return ok({ user: publicUser(user) })
  })

  app.put<{ Body: PasswordBody }>('/auth/password',
    { schema: { body: stringBody(['currentPassword', 'newPassword', 'confirmPassword']) } },
    async (req, reply) => {
      const { currentPassword = '', newPassword = '', confirmPassword } = req.body
      if (req.user.passwordHash === null) return fail(reply, 400, '尚未设置密码，请先设置密码')
      if (!currentPassword) return fail(reply, 400, '请输入当前密码')
      if (newPassword.length < PASSWORD_MIN) return fail(reply, 400, `新密码至少需要${PASSWORD_MIN}个字符`)
      if (confirmPassword !== undefined && confirmPassword !== newPassword) return fail(reply, 400, '两次输入的新密码不一致')
      if (!(await verifyPassword(currentPassword, req.user.passwordHash))) return fail(reply, 401, '当前密码错误，请重新输入')
      req.user.passwordHash = await hashPassword(newPassword)
      return ok(null, '密码修改成功')
    })

  app.post<{ Body: SetPasswordBody }>('/auth/set-password',
    { schema: { body: stringBody(['password', 'confirmPassword']) } },
    async (req, reply) => {
      const { password = '', confirmPassword } = req.body
      if (req.user.passwordHash !== null) return fail(reply, 400, '已设置密码，请使用修改密码')
      if (password.length < PASSWORD_MIN) return fail(reply, 400, `密码至少需要${PASSWORD_MIN}个字符`)
      if (confirmPassword !== undefined && confirmPassword !== password) return fail(reply, 400, '两次输入的密码不一致')
      req.user.passwordHash = await hashPassword(password)
      return ok({ user: publicUser(req.user) }, '密码设置成功')
    })
}
