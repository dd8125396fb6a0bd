import type { FastifyPluginAsync } from 'fastify'
import { type BusinessReview, REVIEW_RANGES, businessReview, isSummarised, latestSnapshotDate, snapshotDateOf } from '../admin/businessReview'
import { createShare, listShares, shareByToken, shareRecord } from '../admin/reviewShares'
import { samplePopulation } from '../admin/samplePopulation'
import { fail, ok } from '../envelope'
import type { State } from '../state'
import { isDate } from '../zoneTime'

type Query = Record<string, string | undefined>
const NOT_READY = 'BUSINESS_REVIEW_NOT_READY'
/** Summarised once, then kept: a review is stored numbers, never recomputed. */
function storedReview(state: State, date: string, days: number): BusinessReview {
  const key = `${date}:${days}`
  let review = state.storedReviews.get(key)
  if (!review) state.storedReviews.set(key, (review = businessReview(samplePopulation(state.now()), date, days)))
  return review
}

const positiveId = (value: unknown) => (typeof value === 'string' && /^[1-9]\d{0,9}$/.test(value) ? Number(value) : null)

/** The owner's stored review and its read-only links; the admin guard has checked token and level. */
export const adminReviewsRoutes: FastifyPluginAsync<{ state: State }> = async (app, { state }) => {
  app.get<{ Querystring: Query }>('/admin/business-review', async (req, reply) => {
    const days = Number(req.query.days ?? 30)
    if (!REVIEW_RANGES.has(days)) return fail(reply, 400, 'days 只能是 30、60 或 90')
    const date = req.query.snapshotDate || latestSnapshotDate(state.now())
    if (!isDate(date)) return fail(reply, 400, 'snapshotDate 须为 YYYY-MM-DD')
    if (!isSummarised(date, state.now())) return fail(reply, 404, '该统计日尚无复盘', NOT_READY)
    return ok(storedReview(state, date, days))
  })

  app.get<{ Querystring: Query }>('/admin/business-review/shares', async (req, reply) => {
    const raw = req.query.beforeId
    const beforeId = raw === undefined ? undefined : positiveId(raw)
    if (beforeId === null) return fail(reply, 400, 'beforeId 须为正整数')
    return ok(listShares(state, beforeId).map(shareRecord))
  })

  app.post<{ Body: { snapshotId?: unknown; days?: unknown } | null }>('/admin/business-review/shares', async (req, reply) => {
    const { snapshotId, days } = req.body ?? {}
    if (typeof days !== 'number' || !REVIEW_RANGES.has(days)) return fail(reply, 400, 'days 只能是 30、60 或 90')
    const snapshotDate = Number.isSafeInteger(snapshotId) ? snapshotDateOf(snapshotId as number) : null
    if (!snapshotDate || !isDate(snapshotDate) || !isSummarised(snapshotDate, state.now())) {
      return fail(reply, 404, '没有这份已汇总的复盘', NOT_READY)
    }
    const { share, token } = createShare(state, { snapshotId: snapshotId as number, snapshotDate, days, createdBy: req.admin.id })
    return ok({ id: share.id, token, expiresAt: share.expiresAt, snapshotId: share.snapshotId, days })
  })

  app.delete<{ Params: { id: string } }>('/admin/business-review/shares/:id', async (req, reply) => {
    const id = positiveId(req.params.id)
    const share = id === null ? undefined : state.reviewShares.get(id)
    if (!share) return fail(reply, 404, '链接不存在')
    share.revokedAt ??= state.nowIso()
    return ok({ id: share.id, revokedAt: share.revokedAt })
  })
}

/**
 * The public read of one shared review. Only the token header counts: no session, no cookie, no
 * query. Unknown, revoked and expired tokens get the same answer, so a holder learns nothing more.
 */
export const reviewShareRoutes: FastifyPluginAsync<{ state: State }> = async (app, { state }) => {
  app.get('/business-review/share', async (req, reply) => {
    reply.header('Cache-Control', 'no-store')
    reply.header('Referrer-Policy', 'no-referrer')
    const share = shareByToken(state, req.headers['x-business-review-token'])
    if (!share) return fail(reply, 404, '链接无效或已过期')
    const review = storedReview(state, share.snapshotDate, share.days)
    return ok({ ...review, expiresAt: share.expiresAt })
  })
}
