import type { FastifyPluginAsync } from 'fastify'
import { AI_FEATURES, type DayRange, aiRanking, aiStats, aiUsageList } from '../admin/aiUsageFigures'
import { MARKUP_REPORT, businessAnalysisMarkdown, operatingReport } from '../admin/businessReports'
import { HISTORY_DAYS, samplePopulation } from '../admin/samplePopulation'
import { fail, ok } from '../envelope'
import type { State } from '../state'
import { isDate } from '../zoneTime'

type Query = Record<string, string | undefined>
const LABELS: Record<string, string> = { today: '今日', week: '本周', month: '本月', year: '本年', all: '全部' }
export const ANALYSIS_REUSE_MS = 5 * 60_000

const daysAgo = (today: string, date: string) => Math.round((Date.parse(`${today}T00:00:00Z`) - Date.parse(`${date}T00:00:00Z`)) / 86_400_000)

/** The days a period covers, counted back from today (Beijing); a text when the query is wrong. */
export function periodRange(today: string, query: Query): { range: DayRange; label: string; period: string } | string {
  const period = query.period ?? 'today'
  const weekday = (new Date(`${today}T00:00:00Z`).getUTCDay() + 6) % 7
  const fixed: Record<string, number> = {
    today: 0, week: weekday, month: Number(today.slice(8)) - 1,
    year: daysAgo(today, `${today.slice(0, 4)}-01-01`), all: HISTORY_DAYS,
  }
  if (period in fixed) return { range: { from: fixed[period]!, to: 0 }, label: LABELS[period]!, period }
  if (period !== 'custom') return 'period 只能是 today、week、month、year、all 或 custom'
  const { startDate, endDate } = query
  if (!isDate(startDate) || !isDate(endDate) || startDate > endDate) return '自定义周期需要 startDate ≤ endDate（YYYY-MM-DD）'
  return { range: { from: daysAgo(today, startDate), to: Math.max(0, daysAgo(today, endDate)) }, label: `${startDate} 至 ${endDate}`, period }
}

function boundedInt(value: string | undefined, fallback: number, max: number): number | null {
  if (value === undefined) return fallback
  return /^[1-9]\d{0,5}$/.test(value) && Number(value) <= max ? Number(value) : null
}

/** AI usage and cost, and the one-click business analysis; the admin guard has checked token and level. */
export const adminAiMonitorRoutes: FastifyPluginAsync<{ state: State }> = async (app, { state }) => {
  const pop = () => samplePopulation(state.now())

  app.get<{ Querystring: Query }>('/admin/ai/stats', async (req, reply) => {
    const p = periodRange(pop().today, req.query)
    return typeof p === 'string' ? fail(reply, 400, p) : ok(aiStats(pop(), p.period, p.label, p.range))
  })

  app.get<{ Querystring: Query }>('/admin/ai/ranking', async (req, reply) => {
    const limit = boundedInt(req.query.limit, 50, 100)
    if (limit === null) return fail(reply, 400, 'limit 须为 1 到 100')
    const p = periodRange(pop().today, req.query)
    return typeof p === 'string' ? fail(reply, 400, p) : ok({ ranking: aiRanking(pop(), p.range, limit) })
  })

  app.get<{ Querystring: Query }>('/admin/ai/usage-list', async (req, reply) => {
    const page = boundedInt(req.query.page, 1, 100_000)
    const pageSize = boundedInt(req.query.pageSize, 20, 100)
    if (page === null || pageSize === null) return fail(reply, 400, 'page 与 pageSize 须为正整数')
    const { featureType, success } = req.query
    if (featureType !== undefined && !(AI_FEATURES as readonly string[]).includes(featureType)) return fail(reply, 400, '未知的功能类型')
    if (success !== undefined && success !== 'true' && success !== 'false') return fail(reply, 400, 'success 只能是 true 或 false')
    const p = periodRange(pop().today, req.query)
    if (typeof p === 'string') return fail(reply, 400, p)
    return ok(aiUsageList(pop(), p.range, { featureType, ...(success === undefined ? {} : { success: success === 'true' }) }, page, pageSize))
  })

  app.post('/admin/business-analysis', async () => {
    const kept = state.aiAnalyses.get('business')
    if (kept && state.now() - kept.at < ANALYSIS_REUSE_MS) return ok({ ...kept.data, cached: true })
    const report = operatingReport(pop(), state.nowIso(), 0)
    const { totalUsers, recordUsers30d } = report.operations
    const markdown = state.analysisFixtures.has('markup-report') ? MARKUP_REPORT : businessAnalysisMarkdown(totalUsers, recordUsers30d)
    const data = {
      report: markdown, tokensUsed: 1860, cost: 0.0223,
      dataSnapshot: { operations: { totalUsers, recordUsers30d } },
      cached: false, generatedAt: state.nowIso(),
    }
    state.aiAnalyses.set('business', { at: state.now(), data })
    return ok(data)
  })
}

/** Test control: the next business analyses answer a report holding a script and an image handler. */
export const aiAnalysisDevRoutes: FastifyPluginAsync<{ state: State }> = async (app, { state }) => {
  app.put<{ Body: { markup?: unknown } | null }>('/__dev/business-analysis/report', async (req, reply) => {
    const markup = req.body?.markup
    if (typeof markup !== 'boolean') return fail(reply, 400, 'markup 须为 true 或 false')
    if (markup) state.analysisFixtures.add('markup-report')
    else state.analysisFixtures.delete('markup-report')
    state.aiAnalyses.delete('business')
    return ok({ markup })
  })
}
