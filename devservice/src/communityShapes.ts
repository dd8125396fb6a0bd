import type { StoredComment, StoredPost } from './communityModel'
import type { State } from './state'

/** The author of suggestions the operators rewrite from private feedback. */
export const OFFICIAL_AUTHOR_ID = 0

function author(state: State, userId: number) {
  if (userId === OFFICIAL_AUTHOR_ID) return { authorName: '官方整理', authorAvatar: 'default' }
  const user = state.users.get(userId)
  return { authorName: user?.nickname || '用户', authorAvatar: user?.avatar ?? 'default' }
}

/** A post as a viewer sees it; `reason` only for the operators. */
export function postView(state: State, post: StoredPost, viewerId: number, forOperators = false) {
  const likeCount = [...state.communityLikes].filter(k => k.endsWith(`:${post.id}`)).length
  const commentCount = [...state.communityComments.values()].filter(c => c.postId === post.id && c.status === 'published').length
  return {
    id: post.id, kind: post.kind, content: post.content, assets: post.assetIds.map(id => ({ id })),
    ...author(state, post.userId), likeCount, commentCount, liked: state.communityLikes.has(`${viewerId}:${post.id}`),
    status: post.status, revision: post.revision, mine: post.userId === viewerId, createdAt: post.createdAt,
    ...(forOperators ? { reason: post.reason } : {}),
  }
}

export function commentView(state: State, comment: StoredComment, forOperators = false) {
  const replyTo = comment.replyToId === null ? undefined : state.communityComments.get(comment.replyToId)
  const post = state.communityPosts.get(comment.postId)
  return {
    id: comment.id, postId: comment.postId, content: comment.content, ...author(state, comment.userId), status: comment.status,
    replyToId: comment.replyToId, replyToName: replyTo ? author(state, replyTo.userId).authorName : null, rootId: comment.rootId,
    revision: comment.revision, createdAt: comment.createdAt,
    ...(forOperators ? { reason: comment.reason, postContent: post?.content ?? '', postStatus: post?.status ?? 'hidden' } : {}),
  }
}

/** Whether the viewer may see the post: anyone a published one, the author any of theirs. */
export function canSeePost(post: StoredPost | undefined, viewerId: number): post is StoredPost {
  return Boolean(post && (post.status === 'published' || post.userId === viewerId))
}
