import type { FastifyPluginAsync } from 'fastify'
import { type CommentDecision, type PostDecision, commentMove, postMove } from '../admin/moderationRules'
import type { ContentStatus, StoredComment, StoredPost } from '../communityModel'
import { OFFICIAL_AUTHOR_ID, commentView, postView } from '../communityShapes'
import { fail, ok } from '../envelope'
import { intParam } from '../records/range'
import type { State } from '../state'

const PAGE_MAX = 10_000
const POST_PAGE = 30
const COMMENT_PAGE = 20
const CANDIDATE_PAGE = 20
const REASON_MAX = 300
const POST_MAX = 2000
const STATUSES: readonly ContentStatus[] = ['pending', 'published', 'rejected', 'hidden']
// Operators see no item as their own.
const NOBODY = -1

const STALE = '内容已被其他管理员处理，请刷新后重试'
const NOT_ALLOWED = '该内容当前状态不能这样处理，请刷新后重试'
const POST_CLOSED = '原帖已收起，暂不能审核。恢复原帖后可继续处理。'

type Moved = StoredPost | StoredComment

function pageOf<T>(items: T[], page: number, size: number) {
  return { items: items.slice((page - 1) * size, page * size), more: items.length > page * size }
}

function byId<T>(table: Map<number, T>, id: string): T | undefined {
  return /^\d+$/.test(id) ? table.get(Number(id)) : undefined
}

/** Why a decision on this item cannot go ahead now (409), or null. */
function conflict(item: Moved, revision: unknown, to: ContentStatus | null): string | null {
  if (revision !== item.revision) return STALE
  return to === null ? NOT_ALLOWED : null
}

function apply(item: Moved, to: ContentStatus, reason: string): void {
  item.status = to
  item.reason = to === 'rejected' ? reason : item.reason
  item.revision += 1
}

/** The trimmed reason, or why it is refused. */
function reasonOf(decision: string, value: unknown): { reason: string } | { refused: string } {
  const reason = typeof value === 'string' ? value.trim() : ''
  if (reason.length > REASON_MAX) return { refused: `不通过原因不能超过${REASON_MAX}个字` }
  if (decision === 'reject' && !reason) return { refused: '请填写不通过原因，仅后台记录。' }
  return { reason }
}

/** The owner's review of the community; the admin guard has checked the owner level. */
export const adminCommunityRoutes: FastifyPluginAsync<{ state: State }> = async (app, { state }) => {
  const statusOf = (value: string | undefined): ContentStatus | null =>
    (STATUSES as readonly string[]).includes(value ?? 'pending') ? ((value ?? 'pending') as ContentStatus) : null

  app.get<{ Querystring: { status?: string; kind?: string; page?: string } }>('/admin/community/posts', async (req, reply) => {
    const status = statusOf(req.query.status)
    const page = intParam(req.query.page, 1, PAGE_MAX)
    if (!status || page === null) return fail(reply, 400, '状态或分页参数无效')
    const kind = req.query.kind
    const chosen = [...state.communityPosts.values()].reverse().filter(p => p.status === status && (!kind || p.kind === kind))
    const { items, more } = pageOf(chosen, page, POST_PAGE)
    return ok({ posts: items.map(p => postView(state, p, NOBODY, true)), nextPage: more ? page + 1 : null })
  })

  app.get<{ Querystring: { status?: string; page?: string } }>('/admin/community/comments', async (req, reply) => {
    const status = statusOf(req.query.status)
    const page = intParam(req.query.page, 1, PAGE_MAX)
    if (!status || page === null) return fail(reply, 400, '状态或分页参数无效')
    const chosen = [...state.communityComments.values()].reverse().filter(c => c.status === status)
    const { items, more } = pageOf(chosen, page, COMMENT_PAGE)
    return ok({ comments: items.map(c => commentView(state, c, true)), nextPage: more ? page + 1 : null })
  })

  app.post<{ Params: { id: string }; Body: { revision?: unknown; decision?: unknown; reason?: unknown } }>('/admin/community/posts/:id/review', async (req, reply) => {
    const post = byId(state.communityPosts, req.params.id)
    if (!post) return fail(reply, 404, '内容不存在')
    const { revision, decision } = req.body ?? {}
    if (decision !== 'approve' && decision !== 'reject') return fail(reply, 400, '审核结果只能是 approve 或 reject')
    const checked = reasonOf(decision, req.body?.reason)
    if ('refused' in checked) return fail(reply, 400, checked.refused)
    const to = postMove(post.status, decision as PostDecision)
    const why = conflict(post, revision, to)
    if (why) return fail(reply, 409, why)
    apply(post, to!, checked.reason)
    return ok(postView(state, post, NOBODY, true))
  })

  app.post<{ Params: { id: string }; Body: { revision?: unknown; visibility?: unknown } }>('/admin/community/posts/:id/visibility', async (req, reply) => {
    const post = byId(state.communityPosts, req.params.id)
    if (!post) return fail(reply, 404, '内容不存在')
    const { revision, visibility } = req.body ?? {}
    if (visibility !== 'public' && visibility !== 'private') return fail(reply, 400, '可见性只能是 public 或 private')
    const to = postMove(post.status, visibility as PostDecision)
    const why = conflict(post, revision, to)
    if (why) return fail(reply, 409, why)
    apply(post, to!, '')
    return ok(postView(state, post, NOBODY, true))
  })

  app.post<{ Params: { id: string }; Body: { revision?: unknown; decision?: unknown; reason?: unknown } }>('/admin/community/comments/:id/review', async (req, reply) => {
    const comment = byId(state.communityComments, req.params.id)
    if (!comment) return fail(reply, 404, '评论不存在')
    const { revision, decision } = req.body ?? {}
    if (decision !== 'approve' && decision !== 'reject' && decision !== 'hide') return fail(reply, 400, '审核结果只能是 approve、reject 或 hide')
    const checked = reasonOf(decision, req.body?.reason)
    if ('refused' in checked) return fail(reply, 400, checked.refused)
    if (state.communityPosts.get(comment.postId)?.status !== 'published') return fail(reply, 409, POST_CLOSED)
    const to = commentMove(comment.status, decision as CommentDecision)
    const why = conflict(comment, revision, to)
    if (why) return fail(reply, 409, why)
    apply(comment, to!, checked.reason)
    return ok(commentView(state, comment, true))
  })

  app.get<{ Params: { assetId: string } }>('/admin/community/images/:assetId', async (req, reply) => {
    const asset = state.communityAssets.get(req.params.assetId)
    if (!asset) return fail(reply, 404, '图片不存在')
    return reply.header('Content-Type', asset.type).header('Cache-Control', 'private, no-store').send(asset.bytes)
  })

  app.get<{ Querystring: { page?: string } }>('/admin/community/feedback-candidates', async (req, reply) => {
    const page = intParam(req.query.page, 1, PAGE_MAX)
    if (page === null) return fail(reply, 400, '分页参数无效')
    const { items, more } = pageOf([...state.feedbacks.values()].reverse(), page, CANDIDATE_PAGE)
    return ok({ feedbacks: items.map(f => ({ id: f.id, content: f.content })), hasMore: more })
  })

  app.post<{ Body: { feedbackId?: unknown; content?: unknown; confirmSanitized?: unknown } }>('/admin/community/curated-suggestions', async (req, reply) => {
    const { feedbackId, content, confirmSanitized } = req.body ?? {}
    if (confirmSanitized !== true) return fail(reply, 400, '请确认公开内容不含个人信息')
    if (typeof feedbackId !== 'number' || !state.feedbacks.has(feedbackId)) return fail(reply, 404, '原反馈不存在')
    const text = typeof content === 'string' ? content.trim() : ''
    if (!text || text.length > POST_MAX) return fail(reply, 400, `公开内容不能为空，且不超过${POST_MAX}个字`)
    // The rewritten text only: the feedback's author, text and images stay private.
    const post: StoredPost = {
      id: state.nextCommunityId('post'), userId: OFFICIAL_AUTHOR_ID, kind: 'suggestion', content: text, assetIds: [],
      status: 'published', revision: 1, reason: '', createdAt: state.nowIso(),
    }
    state.communityPosts.set(post.id, post)
    reply.code(201)
    return ok({ post: postView(state, post, NOBODY, true) })
  })
}
