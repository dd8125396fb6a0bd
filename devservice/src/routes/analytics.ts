import type { FastifyPluginAsync } from 'fastify'
import { analyticsSummary, daysBetween, tagTrend } from '../analytics/summary'
import { fail, ok } from '../envelope'
import { requireUser } from '../requireUser'
import type { State, User } from '../state'
import { todosOf } from '../todos/todoStore'
import { userZone } from '../userZone'
import { dateInZone, isDate, isValidZone } from '../zoneTime'

type Query = Record<string, string | undefined>

/** The zone the page sent, else the user's. */
const zoneOf = (q: Query, user: User) => (isValidZone(q.tz) ? q.tz : userZone(user))

/** Summaries computed from the user's own data on each call. */
export const analyticsRoutes: FastifyPluginAsync<{ state: State }> = async (app, { state }) => {
  app.addHook('onRequest', requireUser(state))
  const reviewDays = (userId: number) => {
    const prefix = `${userId}:`
    return new Set([...state.dailyReviews.keys()].filter(k => k.startsWith(prefix)).map(k => k.slice(prefix.length)))
  }

  app.get<{ Querystring: Query }>('/analytics/summary', async (req, reply) => {
    const { start, end, today } = req.query
    if (!isDate(start) || !isDate(end) || !isDate(today)) return fail(reply, 400, 'start、end、today 应为 YYYY-MM-DD')
    if (start > end) return fail(reply, 400, '开始日期不能晚于结束日期')
    if (daysBetween(start, end) > 366 * 20) return fail(reply, 400, '时间范围过长')
    const userId = req.user.id
    return ok(analyticsSummary({
      records: state.recordsOf(userId), todos: todosOf(state, userId), reviewDays: reviewDays(userId),
      start, end, today, zone: zoneOf(req.query, req.user),
    }))
  })

  app.get<{ Querystring: Query }>('/analytics/tag-trend', async (req, reply) => {
    const path = (req.query.path ?? '').trim()
    if (!path || path.length > 200) return fail(reply, 400, 'path 不能为空')
    const weeks = req.query.weeks === undefined ? 12 : Number(req.query.weeks)
    if (!Number.isInteger(weeks) || weeks < 1 || weeks > 104) return fail(reply, 400, 'weeks 应为 1 到 104 的整数')
    const zone = zoneOf(req.query, req.user)
    return ok(tagTrend(state.recordsOf(req.user.id), path, weeks, dateInZone(state.now(), zone), zone))
  })
}
