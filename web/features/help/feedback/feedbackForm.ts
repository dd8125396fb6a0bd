import { FEEDBACK_STATUS_LABELS, type FeedbackStatus } from '@/features/community/feedback/feedbackApi'

// The help centre's feedback form: what counts as valid content and how chosen files take the free slots.

export const FEEDBACK_MIN = 10
export const FEEDBACK_MAX = 5000
export const FEEDBACK_IMAGES_MAX = 5

export function isValidFeedbackContent(content: string): boolean {
  return content.trim().length >= FEEDBACK_MIN && content.length <= FEEDBACK_MAX
}

/** The chosen files that fit into the free slots, in order, and whether some were dropped. */
export function takeIntoSlots<T>(chosen: readonly T[], held: number): { taken: T[]; dropped: boolean } {
  const free = Math.max(0, FEEDBACK_IMAGES_MAX - held)
  return { taken: chosen.slice(0, free), dropped: chosen.length > free }
}

const BADGES: Record<FeedbackStatus, string> = { pending: 'warning', processing: 'info', resolved: 'success', closed: 'secondary' }

/** A status's label and badge style; a status this page does not know shows itself. */
export function feedbackStatusBadge(status: string): { label: string; badge: string } {
  if (!Object.hasOwn(BADGES, status)) return { label: status, badge: 'secondary' }
  const known = status as FeedbackStatus
  return { label: FEEDBACK_STATUS_LABELS[known], badge: BADGES[known] }
}
