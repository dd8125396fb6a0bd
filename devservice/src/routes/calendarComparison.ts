import type { FastifyPluginAsync } from 'fastify'
import { fail, ok } from '../envelope'
import { requireUser } from '../requireUser'
import type { State } from '../state'

const ITEMS_MAX = 2000
const LABEL_MAX = 100

const isList = (v: unknown): v is unknown[] => Array.isArray(v) && v.length <= ITEMS_MAX

/** A canned plan-against-actual analysis; its marks let the page show that it strips them. */
export function comparisonAnalysis(viewType: string, dateLabel: string, actual: number, planned: number): string {
  const scope = viewType === 'week' ? '本周' : '当天'
  return [
    `# ${dateLabel} 计划与实际对照`,
    `**${scope}**共有 ${actual} 条实际记录、${planned} 项计划。`,
    `## 建议`,
    `把*最重要*的一项计划放在精力最好的时段，并为意外留出余量。`,
  ].join('\n\n')
}

export const calendarComparisonRoutes: FastifyPluginAsync<{ state: State }> = async (app, { state }) => {
  app.addHook('onRequest', requireUser(state))

  app.post<{ Body: { viewType?: unknown; dateLabel?: unknown; actualRecords?: unknown; plannedTodos?: unknown } }>(
    '/ai/calendar-comparison',
    async (req, reply) => {
      const { viewType, dateLabel, actualRecords, plannedTodos } = req.body ?? {}
      if (viewType !== 'day' && viewType !== 'week') return fail(reply, 400, 'viewType 应为 day 或 week')
      if (typeof dateLabel !== 'string' || dateLabel.trim() === '' || dateLabel.length > LABEL_MAX) {
        return fail(reply, 400, '缺少日期说明')
      }
      if (!isList(actualRecords) || !isList(plannedTodos)) return fail(reply, 400, '记录与计划应为不超过 2000 项的列表')
      return ok({ analysis: comparisonAnalysis(viewType, dateLabel, actualRecords.length, plannedTodos.length) })
    },
  )
}
