import type { FastifyPluginAsync } from 'fastify'
import { baseMapSvg, commercialSummary, growthFunnel, locationDistribution, partnerMonitor } from '../admin/growthFigures'
import { samplePopulation } from '../admin/samplePopulation'
import { ADMIN_ROLES, isOwner } from '../adminLevels'
import { fail, ok } from '../envelope'
import type { State } from '../state'

type Query = Record<string, string | undefined>
const RANGES = new Set([30, 60, 90])

/** The growth and owner overviews; the admin guard has checked token and level. */
export const adminGrowthRoutes: FastifyPluginAsync<{ state: State }> = async (app, { state }) => {
  const pop = () => samplePopulation(state.now())

  app.get<{ Querystring: Query }>('/admin/commercial-summary', async (req, reply) => {
    const days = Number(req.query.days ?? 30)
    if (!RANGES.has(days)) return fail(reply, 400, 'days 只能是 30、60 或 90')
    return ok(commercialSummary(pop(), days, state.nowIso()))
  })

  app.get<{ Querystring: Query }>('/admin/growth-funnel', async (req, reply) => {
    const days = Number(req.query.days ?? 60)
    if (!RANGES.has(days)) return fail(reply, 400, 'days 只能是 30、60 或 90')
    return ok(growthFunnel(pop(), days))
  })

  app.get<{ Querystring: Query }>('/admin/location-distribution', async (req, reply) => {
    const month = req.query.month
    if (month !== undefined && !/^\d{4}-(0[1-9]|1[0-2])$/.test(month)) return fail(reply, 400, 'month 须为 YYYY-MM')
    return ok(locationDistribution(pop(), month, state.now()))
  })

  app.get('/admin/location-base-map', async (_req, reply) => {
    reply.header('Cache-Control', 'private, max-age=3600')
    return reply.type('image/svg+xml').send(baseMapSvg())
  })

  app.get('/admin/partner-monitor', async () => {
    const admins = [...state.users.values()].filter(u => ADMIN_ROLES.has(u.role))
    const owner = admins.find(a => isOwner(a, state.adminOwnerEmail))
    return ok(partnerMonitor(admins, state.adminAudit, state.now(), owner?.id))
  })
}
