import type { FastifyPluginAsync } from 'fastify'
import { attention } from '../admin/attentionFigures'
import { openFeedback } from '../admin/feedbackFigures'
import { type OverviewPeriod, keyMetrics, platformDistribution, todayOverview, totals, userGrowthStats, userGrowthTrend } from '../admin/homeFigures'
import { samplePopulation } from '../admin/samplePopulation'
import { isOwner } from '../adminLevels'
import { fail, ok } from '../envelope'
import type { State } from '../state'

const TREND_DAYS = new Set([7, 30, 90, 180])
const PERIODS = new Set<OverviewPeriod>(['today', 'week', 'month', 'year'])

/** The console home and its start-up loads; the admin guard has checked token and level. */
export const adminHomeRoutes: FastifyPluginAsync<{ state: State }> = async (app, { state }) => {
  const pop = () => samplePopulation(state.now())

  app.get('/admin/stats', async () => ok(totals(pop())))
  app.get('/admin/key-metrics', async () => ok(keyMetrics(pop())))
  app.get('/admin/user-growth-stats', async () => ok(userGrowthStats(pop())))
  app.get('/admin/attention', async req => ok(attention(pop(), openFeedback(state), isOwner(req.admin, state.adminOwnerEmail))))

  app.get<{ Querystring: { days?: string } }>('/admin/activity/user-growth-trend', async (req, reply) => {
    const days = Number(req.query.days ?? 30)
    if (!TREND_DAYS.has(days)) return fail(reply, 400, 'days 只能是 7、30、90 或 180')
    return ok(userGrowthTrend(pop(), days))
  })

  app.get<{ Querystring: { days?: string } }>('/admin/activity/platform-distribution', async (req, reply) => {
    const days = Number(req.query.days ?? 30)
    if (!Number.isInteger(days) || days < 1 || days > 365) return fail(reply, 400, 'days 须为 1 到 365 的整数')
    return ok(platformDistribution(pop(), days))
  })

  app.get<{ Querystring: { period?: string } }>('/admin/today-overview', async (req, reply) => {
    const period = (req.query.period ?? 'today') as OverviewPeriod
    if (!PERIODS.has(period)) return fail(reply, 400, 'period 只能是 today、week、month 或 year')
    return ok(todayOverview(pop(), period, state.nowIso()))
  })
}
