import { randomBytes } from 'node:crypto'
import multipart from '@fastify/multipart'
import type { FastifyPluginAsync } from 'fastify'
import type { StoredComment, StoredPost } from '../communityModel'
import { canSeePost, commentView, postView } from '../communityShapes'
import { fail, ok } from '../envelope'
import { imageKindOf } from '../journal/imageSignature'
import { intParam } from '../records/range'
import { requireUser } from '../requireUser'
import type { State } from '../state'
import { communityMessages } from '../communityMessages'

const PAGE_MAX = 10_000
const POST_MAX = 2000
const COMMENT_MAX = 1000
const IMAGES_MAX = 5
const IMAGE_MAX = 5 * 1024 * 1024
const POST_PAGE = 30
const COMMENT_PAGE = 20
const KINDS = ['discussion', 'suggestion'] as const

interface PostParams { postId: string }

const pageOf = (value: unknown, fallback = 1) => intParam(value, fallback, PAGE_MAX)

function paged<T>(items: T[], page: number, size: number): { items: T[]; nextPage: number | null } {
  return { items: items.slice((page - 1) * size, page * size), nextPage: items.length > page * size ? page + 1 : null }
}

/** The user's community: posts, likes, comments, images and messages. Unpublished content answers only its author. */
export const communityPostsRoutes: FastifyPluginAsync<{ state: State }> = async (app, { state }) => {
  app.addHook('onRequest', requireUser(state))
  await app.register(multipart, { limits: { fileSize: IMAGE_MAX, files: IMAGES_MAX + 1, fields: 0 } })

  const visiblePost = (postId: string, viewerId: number): StoredPost | undefined => {
    const post = /^\d+$/.test(postId) ? state.communityPosts.get(Number(postId)) : undefined
    return canSeePost(post, viewerId) ? post : undefined
  }

  app.get('/community/access', async () => ok({ canAccess: true }))

  app.get<{ Querystring: { scope?: string; status?: string; kind?: string; page?: string } }>('/community/posts', async (req, reply) => {
    const { scope = 'public', kind } = req.query
    const page = pageOf(req.query.page)
    if (page === null) return fail(reply, 400, '分页参数无效')
    if (scope !== 'public' && scope !== 'mine') return fail(reply, 400, '范围参数无效')
    if (kind !== undefined && !(KINDS as readonly string[]).includes(kind)) return fail(reply, 400, '类型参数无效')
    // The public feed is what passed review, whatever status the caller asks for.
    const chosen = [...state.communityPosts.values()].reverse().filter(p =>
      (scope === 'mine' ? p.userId === req.user.id : p.status === 'published') && (kind === undefined || p.kind === kind))
    const { items, nextPage } = paged(chosen, page, POST_PAGE)
    return ok({ posts: items.map(p => postView(state, p, req.user.id)), nextPage, cursor: state.nowIso() })
  })

  app.post<{ Body: { content?: unknown; assetIds?: unknown; kind?: unknown; publicConsent?: unknown } }>('/community/posts', async (req, reply) => {
    const { content = '', assetIds = [], kind = 'discussion', publicConsent = false } = req.body ?? {}
    if (typeof content !== 'string' || content.trim().length > POST_MAX) return fail(reply, 400, `内容不能超过${POST_MAX}个字`)
    if (kind !== 'discussion' && kind !== 'suggestion') return fail(reply, 400, '类型参数无效')
    if (kind === 'suggestion' && publicConsent !== true) return fail(reply, 400, '请确认此建议可以公开。')
    const ownFree = (id: unknown) => typeof id === 'string' && state.communityAssets.get(id)?.userId === req.user.id && state.communityAssets.get(id)?.postId === null
    if (!Array.isArray(assetIds) || assetIds.length > IMAGES_MAX || !assetIds.every(ownFree) || new Set(assetIds).size !== assetIds.length) {
      return fail(reply, 400, '图片无效或已被使用')
    }
    if (!content.trim() && assetIds.length === 0) return fail(reply, 400, '请输入内容或添加图片')
    const post: StoredPost = {
      id: state.nextCommunityId('post'), userId: req.user.id, kind, content: content.trim(), assetIds: assetIds as string[],
      status: 'pending', revision: 1, reason: '', createdAt: state.nowIso(),
    }
    state.communityPosts.set(post.id, post)
    for (const id of post.assetIds) state.communityAssets.get(id)!.postId = post.id
    reply.code(201)
    return ok({ post: postView(state, post, req.user.id) })
  })

  app.get<{ Params: PostParams }>('/community/posts/:postId', async (req, reply) => {
    const post = visiblePost(req.params.postId, req.user.id)
    return post ? ok(postView(state, post, req.user.id)) : fail(reply, 404, '内容不存在')
  })

  app.put<{ Params: PostParams; Body: { liked?: unknown } }>('/community/posts/:postId/like', async (req, reply) => {
    const post = visiblePost(req.params.postId, req.user.id)
    if (!post || post.status !== 'published') return fail(reply, 404, '内容不存在')
    if (typeof req.body?.liked !== 'boolean') return fail(reply, 400, '点赞参数无效')
    const key = `${req.user.id}:${post.id}`
    if (req.body.liked) state.communityLikes.add(key)
    else state.communityLikes.delete(key)
    const view = postView(state, post, req.user.id)
    return ok({ liked: view.liked, likeCount: view.likeCount })
  })

  app.get<{ Params: PostParams; Querystring: { page?: string } }>('/community/posts/:postId/comments', async (req, reply) => {
    const post = visiblePost(req.params.postId, req.user.id)
    if (!post) return fail(reply, 404, '内容不存在')
    const page = pageOf(req.query.page)
    if (page === null) return fail(reply, 400, '分页参数无效')
    const shown = [...state.communityComments.values()].filter(c => c.postId === post.id && (c.status === 'published' || c.userId === req.user.id))
    const { items, nextPage } = paged(shown, page, COMMENT_PAGE)
    return ok({ comments: items.map(c => commentView(state, c)), nextPage, commentCount: postView(state, post, req.user.id).commentCount })
  })

  app.post<{ Params: PostParams; Body: { content?: unknown; replyToId?: unknown } }>('/community/posts/:postId/comments', async (req, reply) => {
    const post = visiblePost(req.params.postId, req.user.id)
    if (!post || post.status !== 'published') return fail(reply, 404, '内容不存在')
    const text = typeof req.body?.content === 'string' ? req.body.content.trim() : ''
    if (!text || text.length > COMMENT_MAX) return fail(reply, 400, `评论不能为空，且不超过${COMMENT_MAX}个字`)
    const replyToId = req.body?.replyToId ?? null
    const answered = replyToId === null ? undefined : state.communityComments.get(Number(replyToId))
    if (replyToId !== null && (!answered || answered.postId !== post.id || answered.status !== 'published')) return fail(reply, 400, '回复的评论不存在')
    const comment: StoredComment = {
      id: state.nextCommunityId('comment'), postId: post.id, userId: req.user.id, content: text,
      replyToId: answered?.id ?? null, rootId: answered ? answered.rootId ?? answered.id : null,
      status: 'pending', revision: 1, reason: '', createdAt: state.nowIso(),
    }
    state.communityComments.set(comment.id, comment)
    reply.code(201)
    return ok(commentView(state, comment))
  })

  app.post('/community/images', async (req, reply) => {
    if (!req.isMultipart()) return fail(reply, 400, '请以 multipart/form-data 上传图片')
    const taken: Array<{ bytes: Buffer; type: string }> = []
    try {
      for await (const part of req.files()) {
        const bytes = await part.toBuffer()
        if (part.fieldname !== 'images') return fail(reply, 400, '图片字段应为 images')
        const kind = imageKindOf(bytes)
        // Judged by the bytes: the name and type a client claims prove nothing.
        if (!kind || kind.ext === 'gif' || bytes.length === 0) return fail(reply, 400, '仅支持 JPG、PNG、WebP，每张不超过5MB。')
        taken.push({ bytes, type: kind.type })
      }
    } catch (e) {
      const code = (e as { code?: string }).code
      if (code === 'FST_REQ_FILE_TOO_LARGE') return fail(reply, 413, '仅支持 JPG、PNG、WebP，每张不超过5MB。')
      if (code === 'FST_FILES_LIMIT') return fail(reply, 400, '最多选择5张图片。')
      throw e
    }
    if (taken.length === 0) return fail(reply, 400, '没有收到图片')
    if (taken.length > IMAGES_MAX) return fail(reply, 400, '最多选择5张图片。')
    const assets = taken.map(({ bytes, type }) => {
      const id = randomBytes(12).toString('hex')
      state.communityAssets.set(id, { id, userId: req.user.id, type, bytes, postId: null })
      return { id }
    })
    return ok({ assets })
  })

  app.get<{ Params: { assetId: string } }>('/community/images/:assetId', async (req, reply) => {
    const asset = state.communityAssets.get(req.params.assetId)
    const post = asset?.postId == null ? undefined : state.communityPosts.get(asset.postId)
    const visible = asset && (asset.userId === req.user.id || canSeePost(post, req.user.id))
    if (!visible) return fail(reply, 404, '图片不存在')
    return reply.header('Content-Type', asset.type).header('Cache-Control', 'private, no-store').send(asset.bytes)
  })

  app.get('/community/messages', async (req) => ok({ messages: communityMessages(state, req.user.id), cursor: state.nowIso() }))

  app.post<{ Body: { ids?: unknown } }>('/community/messages/read', async (req, reply) => {
    const ids = req.body?.ids
    if (!Array.isArray(ids) || ids.length > 200 || !ids.every(id => typeof id === 'string' && id.length <= 100)) return fail(reply, 400, '消息编号无效')
    const read = state.communityReadMessages.get(req.user.id) ?? new Set<string>()
    for (const id of ids as string[]) read.add(id)
    state.communityReadMessages.set(req.user.id, read)
    return ok({ read: ids.length })
  })
}

/** Test control: moves a post or comment to a review state, as the moderation console would. */
export const communityDevRoutes: FastifyPluginAsync<{ state: State }> = async (app, { state }) => {
  const STATES = ['pending', 'published', 'rejected', 'hidden']
  app.post<{ Params: { kind: string; id: string }; Body: { status?: string } }>('/__dev/community/:kind/:id/status', async (req, reply) => {
    const table = req.params.kind === 'posts' ? state.communityPosts : req.params.kind === 'comments' ? state.communityComments : undefined
    const item = table?.get(Number(req.params.id))
    const status = req.body?.status
    if (!item || typeof status !== 'string' || !STATES.includes(status)) return fail(reply, 404, '内容不存在或状态无效')
    item.status = status as StoredPost['status']
    item.revision += 1
    return ok({ id: item.id, status: item.status, revision: item.revision })
  })
}
