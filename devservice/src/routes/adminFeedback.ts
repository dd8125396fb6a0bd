import type { FastifyPluginAsync } from 'fastify'
import { FEEDBACK_STATUSES, adminFeedbackItem, feedbackStats } from '../admin/feedbackFigures'
import type { FeedbackStatus, StoredFeedback } from '../communityModel'
import { fail, ok } from '../envelope'
import { intParam } from '../records/range'
import type { State } from '../state'
import { addFeedbackMessage, threadPage } from './feedback'

const PAGE_MAX = 10_000
const LIMIT_MAX = 100
const SEARCH_MAX = 100
const MESSAGE_MAX = 5000

interface IdParams { id: string }
interface ListQuery { page?: string; limit?: string; status?: string; search?: string }

const isStatus = (value: unknown): value is FeedbackStatus => (FEEDBACK_STATUSES as readonly unknown[]).includes(value)

/** Private feedback as the operators see it; the admin guard has checked token and level. */
export const adminFeedbackRoutes: FastifyPluginAsync<{ state: State }> = async (app, { state }) => {
  const byId = (id: string): StoredFeedback | undefined => (/^\d+$/.test(id) ? state.feedbacks.get(Number(id)) : undefined)

  app.get('/admin/feedback/stats', async () => ok({ stats: feedbackStats(state) }))

  app.get<{ Querystring: ListQuery }>('/admin/feedback', async (req, reply) => {
    const page = intParam(req.query.page, 1, PAGE_MAX)
    const limit = intParam(req.query.limit, 20, LIMIT_MAX)
    if (page === null || limit === null) return fail(reply, 400, '分页参数无效')
    const status = req.query.status ?? ''
    if (status !== '' && !isStatus(status)) return fail(reply, 400, '状态参数无效')
    const search = (req.query.search ?? '').trim().toLowerCase()
    if (search.length > SEARCH_MAX) return fail(reply, 400, `搜索内容不能超过${SEARCH_MAX}个字`)
    const chosen = [...state.feedbacks.values()].reverse().filter(f => {
      if (status && f.status !== status) return false
      if (!search) return true
      const email = state.users.get(f.userId)?.email.toLowerCase() ?? ''
      return email.includes(search) || f.content.toLowerCase().includes(search)
    })
    const feedbacks = chosen.slice((page - 1) * limit, page * limit).map(f => adminFeedbackItem(state, f))
    return ok({ feedbacks, pagination: { current: page, pageSize: limit, total: chosen.length, totalPages: Math.max(1, Math.ceil(chosen.length / limit)) } })
  })

  app.get<{ Params: IdParams }>('/admin/feedback/:id', async (req, reply) => {
    const feedback = byId(req.params.id)
    if (!feedback) return fail(reply, 404, '反馈不存在')
    state.feedbackReadByAdmin.add(feedback.id)
    return ok({ feedback: adminFeedbackItem(state, feedback) })
  })

  app.put<{ Params: IdParams; Body: { status?: unknown } }>('/admin/feedback/:id/status', async (req, reply) => {
    const feedback = byId(req.params.id)
    if (!feedback) return fail(reply, 404, '反馈不存在')
    const status = req.body?.status
    if (!isStatus(status)) return fail(reply, 400, '状态只能是 pending、processing、resolved 或 closed')
    feedback.status = status
    return ok({ feedback: adminFeedbackItem(state, feedback) }, '状态已更新')
  })

  app.delete<{ Params: IdParams }>('/admin/feedback/:id', async (req, reply) => {
    const feedback = byId(req.params.id)
    if (!feedback) return fail(reply, 404, '反馈不存在')
    state.feedbacks.delete(feedback.id)
    state.feedbackReadByAdmin.delete(feedback.id)
    for (const [id, m] of state.feedbackMessages) if (m.feedbackId === feedback.id) state.feedbackMessages.delete(id)
    return ok({ deleted: true })
  })

  app.get<{ Params: IdParams; Querystring: { page?: string } }>('/admin/feedback/:id/thread', async (req, reply) => {
    const feedback = byId(req.params.id)
    if (!feedback) return fail(reply, 404, '反馈不存在')
    const page = intParam(req.query.page, 1, PAGE_MAX)
    if (page === null) return fail(reply, 400, '分页参数无效')
    return ok(threadPage(state, feedback, page))
  })

  app.post<{ Params: IdParams; Body: { content?: unknown } }>('/admin/feedback/:id/thread', async (req, reply) => {
    const feedback = byId(req.params.id)
    if (!feedback) return fail(reply, 404, '反馈不存在')
    const text = typeof req.body?.content === 'string' ? req.body.content.trim() : ''
    if (!text || text.length > MESSAGE_MAX) return fail(reply, 400, `回复不能为空，且不超过${MESSAGE_MAX}个字`)
    // An operator's reply takes a waiting item in hand; a settled one keeps its status.
    if (feedback.status === 'pending') feedback.status = 'processing'
    state.feedbackReadByAdmin.add(feedback.id)
    const { feedbackId: _f, ...message } = addFeedbackMessage(state, feedback, 'admin', text)
    reply.code(201)
    return ok(message)
  })
}
