import type { FastifyPluginAsync, FastifyReply } from 'fastify'
import { bearerToken } from '../requireUser'
import { createUser, isEmail, normalizeEmail, stringBody } from '../accounts'
import { ALLOWED_ORIGINS } from '../cors'
import { fail, ok } from '../envelope'
import { takeLoginCode } from '../loginCodes'
import { publicUser } from '../publicUser'
import { digest, newToken } from '../secrets'
import { DEMO_EMAIL } from '../seed'
import type { State, User } from '../state'
import { WECHAT_PLACEHOLDER_DOMAIN } from '../wechatPlaceholder'

const START_TTL_MS = 10 * 60_000
const APP_ORIGIN = 'velquora://localhost'
// The web site the real service returns to; inside the desktop shell the main window catches that
// return and reopens it under the app, so the app's own origin is never a return address.
const PRODUCT_WEB_ORIGIN = process.env.VELQUORA_PRODUCT_ORIGIN || 'https://www.velquora.com'

/** Where a flow started from `origin` comes back to. */
export function returnOrigin(origin: string): string {
  return origin === APP_ORIGIN ? PRODUCT_WEB_ORIGIN : origin
}
const TEMP_TTL_MS = 10 * 60_000
const INVALID_TEMP = '微信验证已过期，请重新扫码登录'
const DEMO_UNIONID = 'wx-demo'

/** What the fake authorisation page can answer, as the product service would return them. */
export const WECHAT_OUTCOMES = ['returning', 'new_user', 'unbound', 'no_code', 'no_unionid', 'callback_failed'] as const
type Outcome = (typeof WECHAT_OUTCOMES)[number]

interface BindBody { temp_token?: string; action?: string; email?: string; code?: string }

function takeTemp(state: State, token: string | undefined): string | null {
  const entry = state.wechatTempTokens.get(digest(token ?? ''))
  return entry && entry.expiresAt > state.now() ? entry.unionid : null
}

function signIn(state: State, user: User, unionid: string, tempToken: string) {
  state.wechatIdentities.set(unionid, user.id)
  state.wechatTempTokens.delete(digest(tempToken))
  return ok({ token: state.createSession(user.id), user: publicUser(user) })
}

function wechatUser(state: State): User {
  const n = state.nextId('user')
  return createUser(state, { email: `wx${n}@${WECHAT_PLACEHOLDER_DOMAIN}`, nickname: `微信用户${n}`, passwordHash: null, emailVerified: true })
}

const BIND_SCENE_RE = /^bind_(\d+)_\d+$/

/** A binding scene names the user it binds: only that user's own session may start it. */
function bindScene(state: State, scene: string | undefined, token: string | null): number | null | 'signed-out' | 'other' {
  const match = scene ? BIND_SCENE_RE.exec(scene) : null
  if (!match) return null
  const caller = token ? state.userByToken(token) : undefined
  if (!caller) return 'signed-out'
  return caller.id === Number(match[1]) ? caller.id : 'other'
}

/** The WeChat sign-in API: the address of the (fake) authorisation page, and the account decision. */
export const wechatRoutes: FastifyPluginAsync<{ state: State }> = async (app, { state }) => {
  app.get<{ Querystring: { scene?: string } }>('/auth/wechat/login-url', async (req, reply) => {
    // The return goes to the app that asked, and only to one of ours.
    const origin = req.headers.origin
    if (!origin || !ALLOWED_ORIGINS.has(origin)) return fail(reply, 400, '无法确定登录后的返回地址')
    const bind = bindScene(state, req.query.scene, bearerToken(req))
    if (bind === 'signed-out') return fail(reply, 401, '请先登录')
    if (bind === 'other') return fail(reply, 403, '只能为当前登录的账号绑定微信')
    const nonce = newToken()
    state.wechatStarts.set(nonce, { origin, expiresAt: state.now() + START_TTL_MS, ...(bind ? { bindUserId: bind } : {}) })
    const authUrl = `http://${req.headers.host}/__dev/wechat/authorize?state=${encodeURIComponent(nonce)}`
    return ok({ authUrl })
  })

  const bindBody = { schema: { body: stringBody(['temp_token', 'action', 'email', 'code'], ['temp_token']) } }

  app.post<{ Body: BindBody }>('/auth/wechat/complete-bind', bindBody, async (req, reply) => {
    const unionid = takeTemp(state, req.body.temp_token)
    if (!unionid) return fail(reply, 400, INVALID_TEMP)
    if (req.body.action !== 'create_new') return fail(reply, 400, '不支持的操作')
    return signIn(state, wechatUser(state), unionid, req.body.temp_token!)
  })

  app.post<{ Body: BindBody }>('/auth/wechat/bind-to-email', bindBody, async (req, reply) => {
    const unionid = takeTemp(state, req.body.temp_token)
    if (!unionid) return fail(reply, 400, INVALID_TEMP)
    const email = normalizeEmail(req.body.email)
    if (!isEmail(email)) return fail(reply, 400, '请输入有效的邮箱地址')
    const refused = takeLoginCode(state, email, (req.body.code ?? '').trim())
    if (refused) return fail(reply, 400, refused)
    const user = state.userByEmail(email)
    if (!user) return fail(reply, 404, '该邮箱地址未注册')
    return signIn(state, user, unionid, req.body.temp_token!)
  })
}

function returnAddress(state: State, origin: string, outcome: Outcome): string {
  const to = (path: string, query: Record<string, string>) =>
    `${origin}${path}?${new URLSearchParams(query).toString()}`
  if (outcome === 'returning') {
    const demo = state.userByEmail(DEMO_EMAIL)!
    state.wechatIdentities.set(DEMO_UNIONID, demo.id)
    return to('/login', { from: 'wechat', token: state.createSession(demo.id) })
  }
  if (outcome === 'new_user') {
    const user = wechatUser(state)
    state.wechatIdentities.set(`wx-new-${user.id}`, user.id)
    return to('/login', { from: 'wechat', token: state.createSession(user.id), new_user: '1' })
  }
  if (outcome === 'unbound') {
    const temp = newToken()
    state.wechatTempTokens.set(digest(temp), { unionid: `wx-unbound-${newToken().slice(0, 12)}`, expiresAt: state.now() + TEMP_TTL_MS })
    return to('/wechat-bind', { temp_token: temp })
  }
  return to('/login', { error: outcome })
}

const OUTCOME_LABELS: Record<Outcome, string> = {
  returning: '已绑定账号：以演示账号登录',
  new_user: '新微信用户：自动创建账号',
  unbound: '未绑定：选择新建或绑定邮箱账号',
  no_code: '错误：no_code（用户取消授权）',
  no_unionid: '错误：no_unionid',
  callback_failed: '错误：callback_failed',
}

/** What the fake page can answer to a binding started on the settings page. */
export const WECHAT_BIND_OUTCOMES = ['bind_ok', 'already_bound', 'bind_failed'] as const
type BindOutcome = (typeof WECHAT_BIND_OUTCOMES)[number]

const BIND_LABELS: Record<BindOutcome, string> = {
  bind_ok: '绑定成功：把一个新的微信号绑定到发起的账号',
  already_bound: '错误：该微信号已绑定其他账号',
  bind_failed: '错误：绑定失败',
}

// The binding goes only to the account that started it (its session asked for the address).
function bindReturnAddress(state: State, origin: string, userId: number, outcome: BindOutcome): string {
  const to = (query: Record<string, string>) => `${origin}/settings?${new URLSearchParams(query).toString()}`
  if (outcome !== 'bind_ok') return to({ bind_error: outcome })
  if (!state.users.has(userId)) return to({ bind_error: 'bind_failed' })
  if ([...state.wechatIdentities.values()].includes(userId)) return to({ bind_error: 'user_already_bound' })
  state.wechatIdentities.set(`wx-bound-${userId}-${newToken().slice(0, 8)}`, userId)
  state.wechatSignInBoundAt.set(userId, state.nowIso())
  return to({ bind_success: '1' })
}

function page(reply: FastifyReply, nonce: string, binding: boolean) {
  const q = encodeURIComponent(nonce)
  const choices: Array<[string, string]> = binding
    ? WECHAT_BIND_OUTCOMES.map(o => [o, BIND_LABELS[o]])
    : WECHAT_OUTCOMES.map(o => [o, OUTCOME_LABELS[o]])
  const items = choices.map(([o, label]) =>
    `<li><a data-outcome="${o}" href="/__dev/wechat/authorize?state=${q}&amp;outcome=${o}">${label}</a></li>`).join('')
  return reply.type('text/html; charset=utf-8').send(
    `<!doctype html><html lang="zh-CN"><meta charset="utf-8"><title>微信授权（开发服务）</title>` +
    `<body><h1>微信授权（开发服务）</h1><p>选择这次授权的结果：</p><ul>${items}</ul></body></html>`)
}

/** The stand-in for WeChat's authorisation page: each outcome returns to the app that started it. */
export const wechatDevPage: FastifyPluginAsync<{ state: State }> = async (app, { state }) => {
  app.get<{ Querystring: { state?: string; outcome?: string } }>('/__dev/wechat/authorize', async (req, reply) => {
    const nonce = req.query.state ?? ''
    const start = state.wechatStarts.get(nonce)
    if (!start || start.expiresAt <= state.now()) return fail(reply, 400, '授权请求无效或已过期')
    const outcome = req.query.outcome
    const binding = start.bindUserId !== undefined
    if (outcome === undefined) return page(reply, nonce, binding)
    const known: readonly string[] = binding ? WECHAT_BIND_OUTCOMES : WECHAT_OUTCOMES
    if (!known.includes(outcome)) return fail(reply, 400, '未知的授权结果')
    state.wechatStarts.delete(nonce)
    const origin = returnOrigin(start.origin)
    const address = binding
      ? bindReturnAddress(state, origin, start.bindUserId!, outcome as BindOutcome)
      : returnAddress(state, origin, outcome as Outcome)
    return reply.redirect(address, 302)
  })
}
