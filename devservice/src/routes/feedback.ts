import type { FastifyPluginAsync } from 'fastify'
import type { FeedbackMessage, StoredFeedback } from '../communityModel'
import { fail, ok } from '../envelope'
import { intParam } from '../records/range'
import { requireUser } from '../requireUser'
import type { State } from '../state'
import { UPLOAD_PREFIX } from './uploads'

const PAGE_MAX = 10_000
const CONTENT_MIN = 10
const CONTENT_MAX = 5000
const IMAGES_MAX = 9
export const THREAD_PAGE_SIZE = 20

interface IdParams { id: string }

/** The page of a conversation, newest page first; each page's messages are oldest first. */
export function threadPage(state: State, feedback: StoredFeedback, page: number) {
  const all = [...state.feedbackMessages.values()].filter(m => m.feedbackId === feedback.id)
  const end = all.length - (page - 1) * THREAD_PAGE_SIZE
  const messages = end > 0 ? all.slice(Math.max(0, end - THREAD_PAGE_SIZE), end) : []
  return {
    feedback: { id: feedback.id, content: feedback.content, status: feedback.status, createdAt: feedback.createdAt },
    messages: messages.map(({ feedbackId: _f, ...m }) => m),
    nextPage: end - THREAD_PAGE_SIZE > 0 ? page + 1 : null,
  }
}

export function addFeedbackMessage(state: State, feedback: StoredFeedback, senderKind: FeedbackMessage['senderKind'], content: string): FeedbackMessage {
  const message = { id: state.nextCommunityId('message'), feedbackId: feedback.id, senderKind, content, createdAt: state.nowIso() }
  state.feedbackMessages.set(message.id, message)
  if (senderKind === 'admin') {
    feedback.adminReply = content
    feedback.repliedAt = message.createdAt
  }
  return message
}

const pageOf = (value: unknown, fallback = 1) => intParam(value, fallback, PAGE_MAX)

function messageText(value: unknown): string | null {
  if (typeof value !== 'string') return null
  const text = value.trim()
  return text && text.length <= CONTENT_MAX ? text : null
}

/** Private feedback and its conversation: each item answers only its author, as if others' did not exist. */
export const feedbackRoutes: FastifyPluginAsync<{ state: State }> = async (app, { state }) => {
  app.addHook('onRequest', requireUser(state))

  const own = (userId: number, id: string) => {
    const feedback = /^\d+$/.test(id) ? state.feedbacks.get(Number(id)) : undefined
    return feedback && feedback.userId === userId ? feedback : undefined
  }

  app.post<{ Body: { content?: unknown; images?: unknown } }>('/feedback', async (req, reply) => {
    const { content, images } = req.body ?? {}
    const text = typeof content === 'string' ? content.trim() : ''
    if (text.length < CONTENT_MIN) return fail(reply, 400, `反馈内容至少${CONTENT_MIN}个字`)
    if (text.length > CONTENT_MAX) return fail(reply, 400, `反馈内容不能超过${CONTENT_MAX}个字`)
    const paths = images === undefined ? [] : images
    const mine = (p: unknown) => typeof p === 'string' && p.startsWith(UPLOAD_PREFIX) && state.uploads.get(p)?.userId === req.user.id
    if (!Array.isArray(paths) || paths.length > IMAGES_MAX || !paths.every(mine)) return fail(reply, 400, '反馈图片无效')
    const feedback: StoredFeedback = {
      id: state.nextCommunityId('feedback'), userId: req.user.id, content: text, images: paths as string[],
      status: 'pending', adminReply: null, repliedAt: null, createdAt: state.nowIso(),
    }
    state.feedbacks.set(feedback.id, feedback)
    reply.code(201)
    return ok(publicFeedback(feedback), '反馈已提交')
  })

  app.get<{ Querystring: { page?: string; limit?: string } }>('/feedback', async (req, reply) => {
    const page = pageOf(req.query.page)
    const limit = pageOf(req.query.limit, 20)
    if (page === null || limit === null || limit > 100) return fail(reply, 400, '分页参数无效')
    const mine = [...state.feedbacks.values()].filter(f => f.userId === req.user.id).reverse()
    const feedbacks = mine.slice((page - 1) * limit, page * limit).map(publicFeedback)
    return ok({ feedbacks, pagination: { current: page, pageSize: limit, total: mine.length, totalPages: Math.max(1, Math.ceil(mine.length / limit)) } })
  })

  app.delete<{ Params: IdParams }>('/feedback/:id', async (req, reply) => {
    const feedback = own(req.user.id, req.params.id)
    if (!feedback) return fail(reply, 404, '反馈不存在')
    state.feedbacks.delete(feedback.id)
    for (const [id, m] of state.feedbackMessages) if (m.feedbackId === feedback.id) state.feedbackMessages.delete(id)
    return ok({ deleted: true })
  })

  app.get<{ Params: IdParams; Querystring: { page?: string } }>('/feedback/:id/thread', async (req, reply) => {
    const feedback = own(req.user.id, req.params.id)
    if (!feedback) return fail(reply, 404, '反馈不存在')
    const page = pageOf(req.query.page)
    if (page === null) return fail(reply, 400, '分页参数无效')
    return ok(threadPage(state, feedback, page))
  })

  app.post<{ Params: IdParams; Body: { content?: unknown } }>('/feedback/:id/thread', async (req, reply) => {
    const feedback = own(req.user.id, req.params.id)
    if (!feedback) return fail(reply, 404, '反馈不存在')
    const text = messageText(req.body?.content)
    if (!text) return fail(reply, 400, `消息不能为空，且不超过${CONTENT_MAX}个字`)
    // The sender is who called this route, whatever the body claims.
    const { feedbackId: _f, ...message } = addFeedbackMessage(state, feedback, 'user', text)
    reply.code(201)
    return ok(message)
  })
}

function publicFeedback({ userId: _u, ...feedback }: StoredFeedback) {
  return feedback
}

/** Test control: an operator's reply, as the admin console would send it. */
export const feedbackDevRoutes: FastifyPluginAsync<{ state: State }> = async (app, { state }) => {
  app.post<{ Params: IdParams; Body: { content?: unknown } }>('/__dev/feedback/:id/reply', async (req, reply) => {
    const feedback = state.feedbacks.get(Number(req.params.id))
    const text = messageText(req.body?.content)
    if (!feedback || !text) return fail(reply, 404, '反馈不存在或回复为空')
    if (feedback.status === 'pending') feedback.status = 'processing'
    const { feedbackId: _f, ...message } = addFeedbackMessage(state, feedback, 'admin', text)
    return ok(message)
  })
}
