import type { State } from './state'

/** What the user's messages tab lists: replies to their feedback, comments on their posts and replies to their comments. */
export function communityMessages(state: State, userId: number) {
  const read = state.communityReadMessages.get(userId) ?? new Set<string>()
  const items = []
  for (const feedback of state.feedbacks.values()) {
    if (feedback.userId !== userId || !feedback.adminReply) continue
    const id = `private-feedback:${feedback.id}`
    items.push({
      id, kind: 'private-feedback', eventKind: 'feedback-reply', eventId: id, actorName: '管理员', content: feedback.content,
      reply: feedback.adminReply, unread: !read.has(id), postId: null, feedbackId: feedback.id, updatedAt: feedback.repliedAt!,
    })
  }
  for (const comment of state.communityComments.values()) {
    if (comment.status !== 'published' || comment.userId === userId) continue
    const post = state.communityPosts.get(comment.postId)
    const answered = comment.replyToId === null ? undefined : state.communityComments.get(comment.replyToId)
    const eventKind = answered?.userId === userId ? 'reply' : post?.userId === userId && !answered ? 'comment' : null
    if (!eventKind) continue
    const id = `interaction:${comment.id}`
    items.push({
      id, kind: 'interaction', eventKind, eventId: id, actorName: state.users.get(comment.userId)?.nickname ?? '',
      content: comment.content, reply: '', unread: !read.has(id), postId: comment.postId, feedbackId: null, updatedAt: comment.createdAt,
    })
  }
  return items.sort((a, b) => b.updatedAt.localeCompare(a.updatedAt))
}
