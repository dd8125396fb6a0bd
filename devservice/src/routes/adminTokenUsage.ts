import type { FastifyPluginAsync } from 'fastify'
import { tokenLog, tokenStats } from '../admin/tokenUsage'
import { fail, ok } from '../envelope'
import type { State } from '../state'

const LIMIT_MAX = 200
const whole = (value: string | undefined, fallback: number) => (value === undefined || value === '' ? fallback : /^\d+$/.test(value) ? Number(value) : NaN)

/** Who uses personal API tokens, and how. */
export const adminTokenUsageRoutes: FastifyPluginAsync<{ state: State }> = async (app, { state }) => {
  app.get('/admin/pat-stats', async () => ok(tokenStats(state)))

  app.get<{ Querystring: { limit?: string; offset?: string; userId?: string } }>('/admin/pat-logs', async (req, reply) => {
    const limit = whole(req.query.limit, 50)
    const offset = whole(req.query.offset, 0)
    const userId = req.query.userId === undefined ? undefined : whole(req.query.userId, NaN)
    if (!(limit >= 1 && limit <= LIMIT_MAX) || !(offset >= 0 && offset <= 1_000_000) || Number.isNaN(userId)) {
      return fail(reply, 400, `limit 为 1 到 ${LIMIT_MAX}，offset 与 userId 为非负整数`)
    }
    return ok(tokenLog(state, limit, offset, userId))
  })
}
