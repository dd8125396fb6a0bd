import type { FastifyPluginAsync } from 'fastify'
import { monthlyAnalysisMarkdown, monthlyReport, operatingReport } from '../admin/businessReports'
import { samplePopulation } from '../admin/samplePopulation'
import { fail, ok } from '../envelope'
import type { State } from '../state'
import { ANALYSIS_REUSE_MS } from './adminAiMonitor'

const MONTH = /^\d{4}-(0[1-9]|1[0-2])$/

/** The operating and monthly reports with the monthly AI analysis; the admin guard has checked token and level. */
export const adminBusinessReportsRoutes: FastifyPluginAsync<{ state: State }> = async (app, { state }) => {
  const pop = () => samplePopulation(state.now())
  const pending = () => [...state.feedbacks.values()].filter(f => f.status === 'pending').length

  app.get('/admin/business-report', async () => ok(operatingReport(pop(), state.nowIso(), pending())))

  app.get<{ Querystring: { month?: string } }>('/admin/business-report/monthly', async (req, reply) => {
    const month = req.query.month ?? pop().today.slice(0, 7)
    if (!MONTH.test(month)) return fail(reply, 400, 'month 须为 YYYY-MM')
    const report = monthlyReport(pop(), month)
    return report ? ok(report) : fail(reply, 404, '该月份尚未开始')
  })

  app.post<{ Body: { month?: unknown } | null }>('/admin/business-report/monthly-analysis', async (req, reply) => {
    const month = req.body?.month
    if (typeof month !== 'string' || !MONTH.test(month)) return fail(reply, 400, 'month 须为 YYYY-MM')
    const key = `monthly:${month}`
    const kept = state.aiAnalyses.get(key)
    if (kept && state.now() - kept.at < ANALYSIS_REUSE_MS) return ok({ ...kept.data, cached: true })
    const report = monthlyReport(pop(), month)
    if (!report) return fail(reply, 404, '该月份尚未开始')
    const data = {
      report: monthlyAnalysisMarkdown(report.label, report.current.summary),
      label: report.label, month, generatedAt: state.nowIso(), cached: false, tokensUsed: 1420, cost: 0.017,
    }
    state.aiAnalyses.set(key, { at: state.now(), data })
    return ok(data)
  })
}
