import type { State } from './state'

function dropWhere<K, V>(map: Map<K, V>, owned: (value: V, key: K) => boolean): void {
  for (const [key, value] of [...map]) if (owned(value, key)) map.delete(key)
}

/** Deletes the account with all its data and ends every session of it, the personal API token included. */
export function removeAccountData(state: State, userId: number): void {
  const mine = (v: { userId: number }) => v.userId === userId
  const keyed = (_v: unknown, key: string) => key.startsWith(`${userId}:`)
  dropWhere(state.records, mine)
  dropWhere(state.todos, mine)
  dropWhere(state.scheduleBlocks, mine)
  dropWhere(state.focusTickets, mine)
  dropWhere(state.dailyReviews, keyed)
  dropWhere(state.dayThemes, keyed)
  dropWhere(state.reviewTemplates, mine)
  dropWhere(state.uploads, mine)
  dropWhere(state.wechatIdentities, (id) => id === userId)
  dropWhere(state.feedbacks, mine)
  dropWhere(state.feedbackMessages, (m) => !state.feedbacks.has(m.feedbackId))
  dropWhere(state.communityPosts, mine)
  dropWhere(state.communityComments, (c) => c.userId === userId || !state.communityPosts.has(c.postId))
  dropWhere(state.communityAssets, mine)
  state.personalTokens.delete(userId)
  state.serviceAccountBindings.delete(userId)
  state.wechatSignInBoundAt.delete(userId)
  state.communityUnread.delete(userId)
  state.communityReadMessages.delete(userId)
  state.revokeSessionsOf(userId)
  state.users.delete(userId)
}
