import type { FastifyPluginAsync } from 'fastify'
import { type LearningFilter, learningList } from '../admin/learningSteps'
import { fail, ok } from '../envelope'
import type { State } from '../state'
import { wholeNumber } from './adminUsers'

const FILTERS: ReadonlySet<string> = new Set<LearningFilter>(['all', 'in_progress', 'completed'])

/** The console's learning-step list and its reset. */
export const adminOnboardingRoutes: FastifyPluginAsync<{ state: State }> = async (app, { state }) => {
  app.get<{ Querystring: Record<string, string | undefined> }>('/admin/onboarding/users', async (req, reply) => {
    const page = wholeNumber(req.query.page, 1, 1_000_000)
    const limit = wholeNumber(req.query.limit, 50, 100)
    if (page === null || limit === null) return fail(reply, 400, 'page 和 limit 须为正整数（limit 不超过 100）')
    const filter = req.query.filter || 'all'
    if (!FILTERS.has(filter)) return fail(reply, 400, 'filter 只能是 all、in_progress 或 completed')
    return ok(learningList(state, filter as LearningFilter, page, limit))
  })

  app.post<{ Params: { userId: string } }>('/admin/onboarding/reset/:userId', async (req, reply) => {
    const id = /^\d+$/.test(req.params.userId) ? Number(req.params.userId) : NaN
    if (!state.users.has(id)) return fail(reply, 404, '用户不存在')
    state.learningResetAt.set(id, state.nowIso())
    return ok(null, '已清除该用户的新人引导记录')
  })
}
