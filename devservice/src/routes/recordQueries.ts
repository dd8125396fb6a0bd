import type { FastifyPluginAsync } from 'fastify'
import { fail, ok } from '../envelope'
import { intParam, rangeBound } from '../records/range'
import { recordTable } from '../records/recordTable'
import { recordTagList } from '../records/tagPath'
import { hasTag, tagUsage } from '../records/tagUsage'
import { wireOf } from '../records/wire'
import { requireUser } from '../requireUser'
import type { State, TimeRecord } from '../state'
import { userZone } from '../userZone'
import { addDays, dateInZone, dayEnd, dayStart, isDate, isValidZone } from '../zoneTime'

const SEARCH_LIMIT_MAX = 2000
const DAY_COUNT_SPAN_MAX = 400
const TOP_TAGS = 20
const MEMORY_SAMPLES = 300

type Query = Record<string, string | undefined>

function periodStart(period: string, today: string): string | null {
  switch (period) {
    case 'today': return today
    case 'week': return addDays(today, -6)
    case 'month': return `${today.slice(0, 8)}01`
    case 'year': return `${today.slice(0, 5)}01-01`
    default: return null
  }
}

function countByDay(records: TimeRecord[], zone: string): Map<string, number> {
  const counts = new Map<string, number>()
  for (const r of records) {
    const day = dateInZone(Date.parse(r.startTime), zone)
    counts.set(day, (counts.get(day) ?? 0) + 1)
  }
  return counts
}

/** Read-only views over the user's records: search, statistics, tags, day counts, tag memory. */
export const recordQueriesRoutes: FastifyPluginAsync<{ state: State }> = async (app, { state }) => {
  app.addHook('onRequest', requireUser(state))
  const timeline = (userId: number) => recordTable(state).timelineOf(userId)
  const recordsOf = (userId: number) => timeline(userId).all().map(e => e.record)

  app.get<{ Querystring: Query }>('/records/search', async (req, reply) => {
    const q = req.query
    const zone = userZone(req.user)
    const from = rangeBound(q.dateFrom, zone, 'start')
    const to = rangeBound(q.dateTo, zone, 'end')
    if ('message' in from) return fail(reply, 400, from.message)
    if ('message' in to) return fail(reply, 400, to.message)
    const limit = intParam(q.limit, 100, SEARCH_LIMIT_MAX)
    if (limit === null) return fail(reply, 400, `limit 应为1到${SEARCH_LIMIT_MAX}之间的整数`)
    const todoId = q.todoId === undefined ? null : intParam(q.todoId, 0, Number.MAX_SAFE_INTEGER)
    if (q.todoId !== undefined && todoId === null) return fail(reply, 400, 'todoId 无效')
    const tags = (q.tags ?? '').split(',').map(t => t.trim()).filter(Boolean)
    const found = timeline(req.user.id).range(from.ms, to.ms).filter(({ record: r }) =>
      (todoId === null || r.todoId === todoId)
      && (q.hasTodo !== 'true' || r.todoId !== null)
      && (tags.length === 0 || tags.some(t => hasTag(r, t))))
    return ok({ records: found.slice(0, limit).map(wireOf), total: found.length })
  })

  app.get<{ Querystring: Query }>('/records/statistics', async (req, reply) => {
    const period = req.query.period || 'all'
    const zone = userZone(req.user)
    const today = dateInZone(state.now(), zone)
    const first = period === 'all' ? null : periodStart(period, today)
    if (period !== 'all' && first === null) return fail(reply, 400, 'period 应为 all、today、week、month 或 year')
    const records = timeline(req.user.id)
      .range(first === null ? null : dayStart(first, zone), dayEnd(today, zone))
      .map(e => e.record)
    const usage = tagUsage(records)
    return ok({
      period,
      totalRecords: records.length,
      activeDays: countByDay(records, zone).size,
      totalUniqueTags: usage.length,
      tagStats: Object.fromEntries(usage.map(u => [u.tag, u.count])),
    })
  })

  app.get('/records/tags', async req => {
    const usage = tagUsage(recordsOf(req.user.id))
    const frequent = usage.slice(0, TOP_TAGS).map(u => u.tag)
    const recentlyUsed = [...usage]
      .sort((a, b) => Date.parse(b.lastUsedAt) - Date.parse(a.lastUsedAt))
      .slice(0, TOP_TAGS)
      .map(u => u.tag)
    return ok({ frequent, recent: frequent, recentlyUsed, ranking: usage, all: usage.map(u => u.tag) })
  })

  app.get<{ Querystring: Query }>('/records/day-counts', async (req, reply) => {
    const { start, end, streak } = req.query
    const tz = req.query.tz || userZone(req.user)
    if (!isValidZone(tz)) return fail(reply, 400, '无效的时区')
    const today = req.query.today || dateInZone(state.now(), tz)
    if (!isDate(start) || !isDate(end) || !isDate(today)) return fail(reply, 400, '日期格式应为 YYYY-MM-DD')
    if (start > end) return fail(reply, 400, '开始日期不能晚于结束日期')
    if (addDays(start, DAY_COUNT_SPAN_MAX) < end) return fail(reply, 400, `日期范围不能超过${DAY_COUNT_SPAN_MAX}天`)
    const counts = countByDay(recordsOf(req.user.id), tz)
    const days: Record<string, number> = {}
    for (let d = start; d <= end; d = addDays(d, 1)) days[d] = counts.get(d) ?? 0
    let run = 0
    if (streak !== '0') {
      // A day without records yet does not break the streak until it is over.
      let d = counts.has(today) ? today : addDays(today, -1)
      while (counts.has(d)) {
        run++
        d = addDays(d, -1)
      }
    }
    return ok({ days, streak: run })
  })

  app.get('/records/tag-memory', async req => {
    const samples = recordsOf(req.user.id)
      .map(r => ({ text: r.originalText || r.content, tags: recordTagList(r), at: Date.parse(r.startTime) }))
      .filter(s => s.tags.length > 0 && s.text.trim() !== '')
      .slice(0, MEMORY_SAMPLES)
    return ok({ samples })
  })
}
