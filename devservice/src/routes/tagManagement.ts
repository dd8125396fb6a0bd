import type { FastifyPluginAsync } from 'fastify'
import { fail, ok } from '../envelope'
import { requireUser } from '../requireUser'
import type { State, User } from '../state'
import { cleanPath, deleteTag, moveTag, type UserData } from '../tags/tagRewrite'
import { tagUsageOf } from '../tags/tagUsage'
import { todosOf } from '../todos/todoStore'
import { userZone } from '../userZone'
import { isValidZone } from '../zoneTime'

const REPORTS_KEPT = 12

interface MoveBody { oldPath?: unknown; newPath?: unknown; merge?: unknown; dryRun?: unknown }

function coachAnalysis(profile: Record<string, unknown>): string {
  const score = Number(profile.healthScore) || 0
  const roots = Number(profile.rootCount) || 0
  const dups = Number(profile.duplicateLeafCount) || 0
  return [
    '## 标签体检结论',
    '',
    `当前健康分 **${score}**，共有 ${roots} 个一级方向${dups ? `，${dups} 组重名标签` : ''}。`,
    '',
    '## 建议',
    '',
    '1. 把一级标签收拢到 5 个以内，例如：工作、学习、健康、生活、思考。',
    dups ? '2. 重名的标签选一个保留，其余合并过去。' : '2. 层级已经比较清楚，保持每个二级标签下不超过 8 个动作。',
    '3. 超过 90 天没用的标签先归档，历史记录会保留。',
  ].join('\n')
}

/** Tag registry writes that migrate the user's history, tag usage and the AI tag coach. */
export const tagManagementRoutes: FastifyPluginAsync<{ state: State }> = async (app, { state }) => {
  app.addHook('onRequest', requireUser(state))
  const dataOf = (user: User): UserData => ({ user, records: state.recordsOf(user.id), todos: todosOf(state, user.id) })
  const registry = (user: UserData['user']) => ({ customTags: user.settings.customTags ?? [], tagColors: user.tagColors })

  app.put<{ Body: MoveBody }>('/users/tags/move', async (req, reply) => {
    const body = (req.body ?? {}) as MoveBody
    const oldPath = cleanPath(body.oldPath)
    const newPath = cleanPath(body.newPath)
    if (!oldPath || !newPath) return fail(reply, 400, '标签路径无效（最多三级）')
    if (oldPath === newPath) return fail(reply, 400, '新旧路径相同')
    if (newPath.startsWith(`${oldPath}/`)) return fail(reply, 400, '不能移到自己的下级里')
    const data = dataOf(req.user)
    const registered = Array.isArray(data.user.settings.customTags) ? data.user.settings.customTags as unknown[] : []
    const depth = Math.max(0, ...registered.filter((p): p is string => typeof p === 'string' && p.startsWith(`${oldPath}/`))
      .map(p => p.split('/').length - oldPath.split('/').length))
    if (newPath.split('/').length + depth > 3) return fail(reply, 400, '移动后会超过三级')
    const dryRun = body.dryRun === true
    const counts = moveTag(data, oldPath, newPath, !dryRun)
    return ok(dryRun ? counts : { ...counts, ...registry(data.user) })
  })

  app.delete<{ Body: { tagName?: unknown } }>('/users/tags', async (req, reply) => {
    const path = cleanPath((req.body as { tagName?: unknown } | undefined)?.tagName)
    if (!path) return fail(reply, 400, 'tagName 无效')
    const data = dataOf(req.user)
    const counts = deleteTag(data, path)
    return ok({ ...registry(data.user), updatedRecords: counts.updatedRecords })
  })

  app.get<{ Querystring: { tz?: string } }>('/analytics/tag-usage', async req => {
    const zone = isValidZone(req.query.tz) ? req.query.tz : userZone(req.user)
    return ok(tagUsageOf(state.recordsOf(req.user.id), state.now(), zone))
  })

  app.post<{ Body: { profile?: unknown } }>('/ai/tag-coach', async (req, reply) => {
    const profile = (req.body as { profile?: unknown } | undefined)?.profile
    if (typeof profile !== 'object' || profile === null || Array.isArray(profile)) return fail(reply, 400, 'profile 无效')
    const p = profile as Record<string, unknown>
    const list = state.tagCoachReports.get(req.user.id) ?? []
    const report = { id: state.nextId('report'), createdAt: state.nowIso(), healthScore: Number(p.healthScore) || 0, analysis: coachAnalysis(p) }
    state.tagCoachReports.set(req.user.id, [report, ...list].slice(0, REPORTS_KEPT))
    return ok({ analysis: report.analysis, id: report.id })
  })

  app.get<{ Querystring: { limit?: string } }>('/ai/tag-coach/reports', async req => {
    const limit = Math.min(REPORTS_KEPT, Math.max(1, Number(req.query.limit) || REPORTS_KEPT))
    return ok((state.tagCoachReports.get(req.user.id) ?? []).slice(0, limit).map(({ analysis: _a, ...entry }) => entry))
  })

  app.get<{ Params: { id: string } }>('/ai/tag-coach/reports/:id', async (req, reply) => {
    const report = (state.tagCoachReports.get(req.user.id) ?? []).find(r => String(r.id) === req.params.id)
    return report ? ok({ analysis: report.analysis }) : fail(reply, 404, '报告不存在')
  })
}
