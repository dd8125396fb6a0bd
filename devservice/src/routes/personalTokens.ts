import type { FastifyPluginAsync } from 'fastify'
import { fail, ok } from '../envelope'
import { requireUser } from '../requireUser'
import { digest, newToken } from '../secrets'
import type { State } from '../state'

const NAME_MAX = 50

/** The one personal API token of a user: its text is answered once, only its digest is kept. */
export const personalTokensRoutes: FastifyPluginAsync<{ state: State }> = async (app, { state }) => {
  app.addHook('onRequest', requireUser(state))

  app.get('/tokens', async (req) => {
    const held = state.personalTokens.get(req.user.id)
    if (!held) return ok({ hasToken: false, token: null })
    return ok({ hasToken: true, token: { name: held.name, createdAt: held.createdAt, lastUsedAt: held.lastUsedAt } })
  })

  app.post<{ Body: { name?: unknown } }>('/tokens', async (req, reply) => {
    const name = req.body?.name ?? 'API Token'
    if (typeof name !== 'string' || !name.trim() || name.length > NAME_MAX) return fail(reply, 400, 'Token 名称无效')
    if (state.personalTokens.has(req.user.id)) return fail(reply, 409, '已有 API Token，请先撤销后再生成')
    const token = `bvt_${newToken()}`
    state.personalTokens.set(req.user.id, { digest: digest(token), name: name.trim(), createdAt: state.nowIso(), lastUsedAt: null })
    return ok({ token, name: name.trim() })
  })

  app.delete('/tokens', async (req, reply) => {
    if (!state.personalTokens.delete(req.user.id)) return fail(reply, 404, '没有可撤销的 API Token')
    return ok({ revoked: true })
  })
}
