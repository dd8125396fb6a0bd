import type { FastifyPluginAsync } from 'fastify'
import { countWords, excerptOf, firstImageOf, plainTextOf } from '../journal/reviewText'
import { followUpQuestion } from '../journal/aiTexts'
import { fail, ok } from '../envelope'
import { requireUser } from '../requireUser'
import type { DailyReview, State } from '../state'
import { isDate } from '../zoneTime'

const CONTENT_MAX = 200_000

interface DateParams { date: string }
interface RangeParams { start: string; end: string }

const wire = ({ userId: _userId, ...review }: DailyReview) => review

/** One review per user and calendar day, stored as HTML. */
export const dailyReviewsRoutes: FastifyPluginAsync<{ state: State }> = async (app, { state }) => {
  app.addHook('onRequest', requireUser(state))
  const key = (userId: number, date: string) => `${userId}:${date}`
  const ofUser = (userId: number, start: string, end: string) =>
    [...state.dailyReviews.values()]
      .filter((r) => r.userId === userId && r.date >= start && r.date <= end)
      .sort((a, b) => a.date.localeCompare(b.date))

  app.get<{ Params: RangeParams }>('/daily-reviews/range/:start/:end', async (req, reply) => {
    const { start, end } = req.params
    if (!isDate(start) || !isDate(end) || start > end) return fail(reply, 400, '日期范围无效')
    return ok(ofUser(req.user.id, start, end).map(wire))
  })

  app.get<{ Params: RangeParams }>('/daily-reviews/summaries/:start/:end', async (req, reply) => {
    const { start, end } = req.params
    if (!isDate(start) || !isDate(end) || start > end) return fail(reply, 400, '日期范围无效')
    return ok(ofUser(req.user.id, start, end).map((r) => ({
      date: r.date, excerpt: excerptOf(r.plainContent), wordCount: r.wordCount,
      createdAt: r.createdAt, updatedAt: r.updatedAt, firstImage: firstImageOf(r.content),
    })))
  })

  app.get('/daily-reviews/statistics', async (req) => {
    const all = ofUser(req.user.id, '0000-01-01', '9999-12-31')
    return ok({ totalReviews: all.length, totalWords: all.reduce((sum, r) => sum + r.wordCount, 0) })
  })

  app.get<{ Params: DateParams }>('/daily-reviews/:date', async (req, reply) => {
    if (!isDate(req.params.date)) return fail(reply, 400, '日期格式应为 YYYY-MM-DD')
    const review = state.dailyReviews.get(key(req.user.id, req.params.date))
    return review ? ok(wire(review)) : fail(reply, 404, '该日期还没有复盘')
  })

  app.put<{ Params: DateParams; Body: { content?: unknown; captureLocation?: unknown } }>('/daily-reviews/:date', async (req, reply) => {
    const { date } = req.params
    if (!isDate(date)) return fail(reply, 400, '日期格式应为 YYYY-MM-DD')
    const content = req.body?.content
    if (typeof content !== 'string' || content.trim() === '') return fail(reply, 400, '复盘内容不能为空')
    if (content.length > CONTENT_MAX) return fail(reply, 400, '复盘内容过长')
    const location = req.body?.captureLocation
    const held = state.dailyReviews.get(key(req.user.id, date))
    const now = state.nowIso()
    const plainContent = plainTextOf(content)
    const review: DailyReview = {
      userId: req.user.id, date, content, plainContent, wordCount: countWords(plainContent),
      // The first saved place stays.
      captureLocation: held?.captureLocation ?? (location && typeof location === 'object' ? (location as Record<string, unknown>) : null),
      createdAt: held?.createdAt ?? now, updatedAt: now,
    }
    state.dailyReviews.set(key(req.user.id, date), review)
    return ok(wire(review))
  })

  app.delete<{ Params: DateParams }>('/daily-reviews/:date', async (req, reply) => {
    if (!state.dailyReviews.delete(key(req.user.id, req.params.date))) return fail(reply, 404, '该日期还没有复盘')
    return ok({ deleted: true })
  })

  app.post<{ Params: DateParams; Body: { previousQuestions?: unknown } }>('/daily-reviews/:date/follow-up-question', async (req, reply) => {
    if (!isDate(req.params.date)) return fail(reply, 400, '日期格式应为 YYYY-MM-DD')
    const previous = Array.isArray(req.body?.previousQuestions) ? req.body.previousQuestions.filter((q): q is string => typeof q === 'string') : []
    return ok({ question: followUpQuestion(previous.slice(-3)) })
  })
}
