// Which review decisions each state allows; a decision outside this table is refused with 409.
import type { ContentStatus } from '../communityModel'

export type PostDecision = 'approve' | 'reject' | 'private' | 'public'
export type CommentDecision = 'approve' | 'reject' | 'hide'

const POST_MOVES: Record<PostDecision, [from: ContentStatus[], to: ContentStatus]> = {
  approve: [['pending'], 'published'],
  reject: [['pending'], 'rejected'],
  private: [['published'], 'hidden'],
  public: [['hidden'], 'published'],
}

const COMMENT_MOVES: Record<CommentDecision, [from: ContentStatus[], to: ContentStatus]> = {
  approve: [['pending', 'hidden'], 'published'],
  reject: [['pending'], 'rejected'],
  hide: [['published'], 'hidden'],
}

/** The state a decision leads to, or null when the item's state does not allow it. */
export function postMove(from: ContentStatus, decision: PostDecision): ContentStatus | null {
  const [allowed, to] = POST_MOVES[decision]
  return allowed.includes(from) ? to : null
}

export function commentMove(from: ContentStatus, decision: CommentDecision): ContentStatus | null {
  const [allowed, to] = COMMENT_MOVES[decision]
  return allowed.includes(from) ? to : null
}
