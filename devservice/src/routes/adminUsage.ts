import type { FastifyPluginAsync } from 'fastify'
import { samplePopulation } from '../admin/samplePopulation'
import { activityMonitor, activityOverview, featureUsage, homeCheckins, newUsers, preferences, recentActivity, retention, sceneProfiles, todayWorkbench } from '../admin/usageFigures'
import { fail, ok } from '../envelope'
import type { State } from '../state'
import { isDate } from '../zoneTime'

type Query = Record<string, string | undefined>

function positive(value: string | undefined, fallback: number): number | null {
  if (value === undefined) return fallback
  const n = Number(value)
  return Number.isInteger(n) && n >= 1 ? n : null
}

/** The console's usage panels; the admin guard has checked token and level. */
export const adminUsageRoutes: FastifyPluginAsync<{ state: State }> = async (app, { state }) => {
  const pop = () => samplePopulation(state.now())

  app.get('/admin/today-workbench', async () => ok(todayWorkbench(pop(), state.nowIso())))

  app.get<{ Querystring: Query }>('/admin/scene-profiles', async req => ok(sceneProfiles(pop(), req.query.period === 'today' ? 'today' : 'all')))

  app.get<{ Querystring: Query }>('/admin/activity-monitor', async (req, reply) => {
    const days = Number(req.query.days ?? 30)
    if (![7, 30, 90].includes(days)) return fail(reply, 400, 'days 只能是 7、30 或 90')
    return ok(activityMonitor(pop(), days))
  })

  app.get('/admin/activity/overview', async () => ok(activityOverview(pop())))
  app.get<{ Querystring: Query }>('/admin/activity/feature-usage', async req => ok(featureUsage(pop(), req.query.period === 'all' ? 'all' : 'today')))
  app.get<{ Querystring: Query }>('/admin/activity/recent', async (req, reply) => {
    const limit = positive(req.query.limit, 50)
    if (limit === null || limit > 200) return fail(reply, 400, 'limit 须为 1 到 200 的整数')
    return ok(recentActivity(pop(), state.now(), limit))
  })
  app.get<{ Querystring: Query }>('/admin/activity/new-users', async (req, reply) => {
    const days = positive(req.query.days, 7)
    if (days === null || days > 90) return fail(reply, 400, 'days 须为 1 到 90 的整数')
    return ok(newUsers(pop(), days))
  })
  app.get('/admin/activity/retention', async () => ok(retention(pop())))
  app.get<{ Querystring: Query }>('/admin/activity/preferences', async (req, reply) => {
    const days = positive(req.query.days, 30)
    if (days === null || days > 365) return fail(reply, 400, 'days 须为 1 到 365 的整数')
    return ok(preferences(pop(), days))
  })

  app.get<{ Querystring: Query }>('/admin/home-checkins', async (req, reply) => {
    const population = pop()
    const date = req.query.date ?? population.today
    if (!isDate(date) || date < '2000-01-01' || date > population.today) return fail(reply, 400, '日期须在 2000-01-01 到今天之间')
    const participantsPage = positive(req.query.participantsPage, 1)
    const rankPage = positive(req.query.rankPage, 1)
    if (participantsPage === null || rankPage === null) return fail(reply, 400, '页码须为正整数')
    return ok(homeCheckins(population, date, participantsPage, rankPage))
  })

  // Reaching this answer at all takes the owner level.
  app.get('/admin/product-preview/access', async (_req, reply) => {
    reply.header('Cache-Control', 'no-store')
    return ok({ canPreview: true })
  })
}
