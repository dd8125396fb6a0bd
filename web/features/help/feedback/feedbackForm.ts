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

export const FEEDBACK_STATUS: Record<string, { label: string; badge: string }> = {
  pending: { label: '待处理', badge: 'warning' },
  processing: { label: '处理中', badge: 'info' },
  resolved: { label: '已解决', badge: 'success' },
  closed: { label: '已关闭', badge: 'secondary' },
}

export function feedbackStatusBadge(status: string): { label: string; badge: string } {
  return Object.hasOwn(FEEDBACK_STATUS, status) ? FEEDBACK_STATUS[status]! : { label: status, badge: 'secondary' }
}
