import { randomBytes } from 'node:crypto'
import multipart from '@fastify/multipart'
import type { FastifyPluginAsync } from 'fastify'
import { isEmail, normalizeEmail, stringBody } from '../accounts'
import { removeAccountData } from '../accountRemoval'
import { fail, ok } from '../envelope'
import { imageKindOf } from '../journal/imageSignature'
import { takeLoginCode } from '../loginCodes'
import { publicUser } from '../publicUser'
import { requireUser } from '../requireUser'
import type { State } from '../state'
import { UPLOAD_PREFIX } from './uploads'
import { isWechatPlaceholder } from '../wechatPlaceholder'

const AVATAR_MAX = 5 * 1024 * 1024
export const DEFAULT_AVATARS = Array.from({ length: 8 }, (_, i) => `/avatars/default/${i + 1}.png`)

interface EmailBody { email?: string; code?: string }

/** The settings page's account requests: avatar, real e-mail, WeChat sign-in binding and deletion. */
export const accountSettingsRoutes: FastifyPluginAsync<{ state: State }> = async (app, { state }) => {
  app.addHook('onRequest', requireUser(state))
  await app.register(multipart, { limits: { fileSize: AVATAR_MAX, files: 1, fields: 0 } })

  app.get('/auth/avatars/default', async () => ok({ avatars: DEFAULT_AVATARS }))

  app.post<{ Body: { avatarPath?: unknown } }>('/auth/avatar/select-default', async (req, reply) => {
    const path = req.body?.avatarPath
    if (typeof path !== 'string' || !DEFAULT_AVATARS.includes(path)) return fail(reply, 400, '无效的默认头像')
    req.user.avatar = path
    return ok({ avatar: path, user: publicUser(req.user) })
  })

  app.post('/auth/avatar/upload', async (req, reply) => {
    if (!req.isMultipart()) return fail(reply, 400, '请以 multipart/form-data 上传头像')
    let bytes: Buffer | undefined
    try {
      const part = await req.file()
      if (!part || part.fieldname !== 'avatar') return fail(reply, 400, '头像字段应为 avatar')
      bytes = await part.toBuffer()
    } catch (e) {
      if ((e as { code?: string }).code === 'FST_REQ_FILE_TOO_LARGE') return fail(reply, 413, '头像不能超过 5MB')
      throw e
    }
    const kind = imageKindOf(bytes)
    if (!kind || kind.ext === 'webp') return fail(reply, 400, '只支持 JPG、PNG 或 GIF 图片')
    const path = `${UPLOAD_PREFIX}${randomBytes(12).toString('hex')}.${kind.ext}`
    state.uploads.set(path, { userId: req.user.id, type: kind.type, bytes, originalName: 'avatar', uploadedAt: state.nowIso() })
    req.user.avatar = path
    return ok({ avatar: path })
  })

  app.post<{ Body: EmailBody }>('/auth/bind-real-email', { schema: { body: stringBody(['email', 'code']) } }, async (req, reply) => {
    if (!isWechatPlaceholder(req.user.email)) return fail(reply, 400, '当前账号已绑定邮箱')
    const email = normalizeEmail(req.body.email)
    if (!isEmail(email) || isWechatPlaceholder(email)) return fail(reply, 400, '请输入有效的邮箱地址')
    const taken = state.userByEmail(email)
    if (taken && taken.id !== req.user.id) return fail(reply, 400, '该邮箱已被其他账号使用')
    const refused = takeLoginCode(state, email, (req.body.code ?? '').trim())
    if (refused) return fail(reply, 400, refused)
    req.user.email = email
    req.user.emailVerified = true
    return ok({ user: publicUser(req.user) }, '邮箱绑定成功')
  })

  app.delete<{ Body: EmailBody }>('/auth/delete-account', { schema: { body: stringBody(['email'], ['email']) } }, async (req, reply) => {
    if (normalizeEmail(req.body.email) !== req.user.email.toLowerCase()) return fail(reply, 400, '邮箱地址不匹配')
    removeAccountData(state, req.user.id)
    return ok({ deleted: true }, '账户已注销')
  })

  app.get('/auth/wechat/binding-info', async (req) => {
    const isBound = [...state.wechatIdentities.values()].includes(req.user.id)
    return ok({ isBound, provider: isBound ? 'wechat' : null, boundAt: isBound ? state.wechatSignInBoundAt.get(req.user.id) ?? null : null, hasAvatar: false })
  })

  app.post('/auth/wechat/unbind', async (req, reply) => {
    if (isWechatPlaceholder(req.user.email)) return fail(reply, 400, '微信注册用户无法解绑')
    const bound = [...state.wechatIdentities].filter(([, id]) => id === req.user.id)
    if (bound.length === 0) return fail(reply, 400, '尚未绑定微信')
    for (const [unionid] of bound) state.wechatIdentities.delete(unionid)
    state.wechatSignInBoundAt.delete(req.user.id)
    return ok({ unbound: true })
  })
}
