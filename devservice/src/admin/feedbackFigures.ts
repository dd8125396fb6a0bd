// The console's view of private feedback: counts for the badges and the home, and the admin item.
import type { FeedbackStatus, StoredFeedback } from '../communityModel'
import type { State } from '../state'

export const FEEDBACK_STATUSES: readonly FeedbackStatus[] = ['pending', 'processing', 'resolved', 'closed']
const WEEK_MS = 7 * 86_400_000

export function feedbackStats(state: State) {
  const items = [...state.feedbacks.values()]
  const count = (s: FeedbackStatus) => items.filter(f => f.status === s).length
  const since = state.now() - WEEK_MS
  const replied = items.filter(f => f.adminReply !== null).length
  return {
    total: items.length,
    pending: count('pending'),
    processing: count('processing'),
    resolved: count('resolved'),
    closed: count('closed'),
    recentWeek: items.filter(f => Date.parse(f.createdAt) >= since).length,
    replied,
    unreplied: items.length - replied,
    unread: items.filter(f => !state.feedbackReadByAdmin.has(f.id)).length,
  }
}

/** Pending and processing items, with the oldest one's time, for the home's attention list. */
export function openFeedback(state: State) {
  const open = [...state.feedbacks.values()].filter(f => f.status === 'pending' || f.status === 'processing')
  const oldest = open.reduce<string | null>((min, f) => (min === null || f.createdAt < min ? f.createdAt : min), null)
  return { pending: open.filter(f => f.status === 'pending').length, processing: open.filter(f => f.status === 'processing').length, oldestOpen: oldest }
}

export function adminFeedbackItem(state: State, feedback: StoredFeedback) {
  const user = state.users.get(feedback.userId)
  return {
    id: feedback.id,
    content: feedback.content,
    images: feedback.images,
    status: feedback.status,
    adminReply: feedback.adminReply,
    repliedAt: feedback.repliedAt,
    createdAt: feedback.createdAt,
    isRead: state.feedbackReadByAdmin.has(feedback.id),
    ...(user ? { user: { id: user.id, email: user.email, nickname: user.nickname, avatar: user.avatar } } : {}),
  }
}
