import type { FastifyPluginAsync } from 'fastify'
import { achievementStats, leaderboard, settleWeek } from '../admin/achievementFigures'
import { fail, ok } from '../envelope'
import type { State } from '../state'

const LIMIT_MAX = 200
const OFFSETS = new Set(['0', '-1', '-2', '-3'])

/** The console's achievement figures; writes are refused to read-only admins by the guard. */
export const adminAchievementsRoutes: FastifyPluginAsync<{ state: State }> = async (app, { state }) => {
  app.get('/admin/growth/stats', async () => ok(achievementStats(state)))

  app.get<{ Querystring: { limit?: string; weekOffset?: string; refresh?: string } }>('/admin/growth/leaderboard', async (req, reply) => {
    const limit = req.query.limit === undefined ? 100 : /^\d+$/.test(req.query.limit) ? Number(req.query.limit) : NaN
    const offset = req.query.weekOffset ?? '0'
    if (!(limit >= 1 && limit <= LIMIT_MAX) || !OFFSETS.has(offset)) return fail(reply, 400, `limit 为 1 到 ${LIMIT_MAX}，weekOffset 为 0、-1、-2 或 -3`)
    return ok(leaderboard(state, Number(offset), limit))
  })

  app.post('/admin/growth/settle-weekly', async () => ok(settleWeek(state)))
}
