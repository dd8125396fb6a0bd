import { createHash } from 'node:crypto'
import type { FastifyPluginAsync } from 'fastify'
import { AI_REPORTS_KEPT, type StoredAiReport } from '../analytics/aiReports'
import { analyticsSummary } from '../analytics/summary'
import { fail, ok } from '../envelope'
import { requireUser } from '../requireUser'
import type { State } from '../state'
import { todosOf } from '../todos/todoStore'
import { userZone } from '../userZone'
import { dateInZone, isDate } from '../zoneTime'

interface ReportBody { timeRange?: unknown; startDate?: unknown; endDate?: unknown; analysisType?: unknown; forceRegenerate?: unknown }

const hours = (m: number) => `${(m / 60).toFixed(1)} 小时`

function writeReport(type: 'timeRecord' | 'todo', start: string, end: string, s: ReturnType<typeof analyticsSummary>): string {
  const top = Object.entries(s.tree).sort((a, b) => b[1].minutes - a[1].minutes).slice(0, 3)
  const lines = type === 'todo'
    ? ['## 待办概览', '', `这段时间共有 **${s.todo.total}** 个待办，完成 ${s.todo.completed} 个，进行中 ${s.todo.inProgress} 个。`, '',
      '## 建议', '', '- 把重要不紧急的事放进每天的固定时段。', '- 给每个待办估一个时长，完成后对照实际用时。']
    : ['## 时间去向', '', `${start} 至 ${end} 共记录 **${hours(s.totals.minutes)}**，${s.totals.activeDays} 天有记录。`, '',
      ...top.map(([name, node]) => `- ${name}：${hours(node.minutes)}`), '', '## 建议', '',
      '- 保持每天记录，空白天越少，分析越准。', '- 给记录加上标签，能看清时间花在哪个方向。']
  return [...lines, '', '记录今天，留给永远。', '—— 溪笺印记'].join('\n')
}

/** AI reports (canned text from the period's figures, kept 30 per account) and the record health check. */
export const aiReportsRoutes: FastifyPluginAsync<{ state: State }> = async (app, { state }) => {
  app.addHook('onRequest', requireUser(state))

  app.post<{ Body: ReportBody }>('/analytics/ai-report', async (req, reply) => {
    const b = (req.body ?? {}) as ReportBody
    const type: StoredAiReport['analysisType'] | null = b.analysisType === 'todo' ? 'todo' : b.analysisType === 'timeRecord' ? 'timeRecord' : null
    if (!type) return fail(reply, 400, 'analysisType 无效')
    if (!isDate(b.startDate) || !isDate(b.endDate) || b.startDate > b.endDate) return fail(reply, 400, '日期范围无效')
    const [startDate, endDate] = [b.startDate, b.endDate]
    const zone = userZone(req.user)
    const summary = analyticsSummary({
      records: state.recordsOf(req.user.id), todos: todosOf(state, req.user.id), reviewDays: new Set(),
      start: startDate, end: endDate, today: dateInZone(state.now(), zone), zone,
    })
    const fingerprint = createHash('sha256').update(JSON.stringify([type, summary.totals, summary.tree, summary.todo])).digest('hex')
    const list = state.aiReports.get(req.user.id) ?? []
    const held = list.find(r => r.analysisType === type && r.startDate === startDate && r.endDate === endDate && r.fingerprint === fingerprint)
    const meta = { analysisType: type as StoredAiReport['analysisType'], startDate, endDate }
    if (held && b.forceRegenerate !== true) return ok({ report: held.report, reportMeta: meta, reused: true, usage: held.usage })
    const report: StoredAiReport = {
      id: state.nextId('report'), ...meta, createdAt: state.nowIso(), fingerprint,
      report: writeReport(type, startDate, endDate, summary), usage: { promptTokens: 1200, completionTokens: 600 },
    }
    state.aiReports.set(req.user.id, [report, ...list].slice(0, AI_REPORTS_KEPT))
    return ok({ report: report.report, reportMeta: meta, reused: false, usage: report.usage })
  })

  app.get<{ Querystring: { limit?: string } }>('/analytics/ai-reports', async req => {
    const limit = Math.min(AI_REPORTS_KEPT, Math.max(1, Number(req.query.limit) || AI_REPORTS_KEPT))
    return ok((state.aiReports.get(req.user.id) ?? []).slice(0, limit)
      .map(({ id, analysisType, startDate, endDate, createdAt }) => ({ id, analysisType, startDate, endDate, createdAt })))
  })

  app.get<{ Params: { id: string } }>('/analytics/ai-reports/:id', async (req, reply) => {
    const r = (state.aiReports.get(req.user.id) ?? []).find(x => String(x.id) === req.params.id)
    if (!r) return fail(reply, 404, '报告不存在')
    return ok({ report: r.report, usage: r.usage, analysisType: r.analysisType, startDate: r.startDate, endDate: r.endDate })
  })

  app.post<{ Body: { stats?: unknown } }>('/ai/record-health-check', async (req, reply) => {
    const stats = (req.body as { stats?: unknown } | undefined)?.stats
    if (typeof stats !== 'object' || stats === null || Array.isArray(stats)) return fail(reply, 400, 'stats 无效')
    const s = stats as Record<string, unknown>
    const n = (k: string) => (typeof s[k] === 'number' && Number.isFinite(s[k]) ? s[k] as number : 0)
    const advice = [
      `这段时间 ${n('totalDays')} 天里有 ${n('daysWithRecords')} 天有记录，日均 ${n('avgDailyHours').toFixed(1)} 小时。`,
      n('emptyDays') > 0 ? `有 ${n('emptyDays')} 天完全空白，试试睡前花两分钟补记。` : '每天都有记录，保持下去。',
      n('recordsWithoutTags') > 0 ? `${n('recordsWithoutTags')} 条记录没有标签，补上后分析会更准。` : '标签都很完整。',
      n('daysWithoutDiary') > 0 ? `${n('daysWithoutDiary')} 天没写复盘，可以从一句话开始。` : '',
    ].filter(Boolean).join('\n')
    return ok({ analysis: advice })
  })
}
