import type { FastifyPluginAsync } from 'fastify'
import { fail, ok } from '../envelope'
import { requireUser } from '../requireUser'
import type { State } from '../state'

// The read cursor form the front end keeps: milliseconds and "Z", nothing else.
const CURSOR_RE = /^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}\.\d{3}Z$/
const KINDS = ['discussion', 'suggestion', 'messages'] as const

function isCursor(value: unknown): boolean {
  if (typeof value !== 'string' || !CURSOR_RE.test(value)) return false
  const ms = Date.parse(value)
  return !Number.isNaN(ms) && new Date(ms).toISOString() === value
}

/** Only the unread counts the notification bell reads; the community itself is not here. */
export const communityRoutes: FastifyPluginAsync<{ state: State }> = async (app, { state }) => {
  app.addHook('onRequest', requireUser(state))

  app.get<{ Querystring: Record<string, unknown> }>('/community/activity', async (req, reply) => {
    for (const kind of KINDS) {
      const cursor = req.query[kind]
      if (cursor !== undefined && cursor !== '' && !isCursor(cursor)) return fail(reply, 400, '阅读位置无效', 'INVALID_CURSOR')
    }
    return ok({ cursor: state.nowIso(), counts: { messages: state.communityUnread.get(req.user.id) ?? 0 } })
  })
}
