// The community panel's pure rules: tabs, image choice, avatars, message links and "我的发布".
import { getFullUrl } from '@/core/api/urlHelper'
import type { CommunityMessage, CommunityPost } from './communityTypes'
import type { Feedback } from './feedback/feedbackApi'

export const COMMUNITY_TABS = ['discussion', 'feedback', 'announcements', 'messages'] as const
export type CommunityTab = (typeof COMMUNITY_TABS)[number]

export function normalizeTab(value: unknown): CommunityTab {
  return (COMMUNITY_TABS as readonly unknown[]).includes(value) ? (value as CommunityTab) : 'discussion'
}

export const IMAGES_MAX = 5
export const IMAGE_MAX_BYTES = 5 * 1024 * 1024
const IMAGE_TYPES = new Set(['image/jpeg', 'image/png', 'image/webp'])

/** The refusal for a selection (the earlier files plus the new ones together), or null. */
export function imageSelectionRefusal(files: ReadonlyArray<Pick<File, 'type' | 'size'>>): string | null {
  if (files.length > IMAGES_MAX) return '最多选择5张图片。'
  if (files.some((f) => !IMAGE_TYPES.has(f.type) || f.size === 0 || f.size > IMAGE_MAX_BYTES)) return '仅支持 JPG、PNG、WebP，每张不超过5MB。'
  return null
}

/** The address an avatar may be shown from, or null for the initial. */
export function avatarSource(avatar: unknown): string | null {
  if (typeof avatar !== 'string') return null
  const value = avatar.trim()
  if (/^https?:\/\//i.test(value)) return value
  if (value.startsWith('/uploads/') || value.startsWith('/avatars/')) return getFullUrl(value)
  if (/^data:image\/(png|jpeg|webp);base64,[A-Za-z0-9+/=]+$/.test(value)) return value
  return null
}

export function avatarLetter(name: unknown): string {
  const first = typeof name === 'string' ? Array.from(name.trim())[0] : undefined
  return first ?? '友'
}

/** The feedback a message opens: its `feedbackId`, or for private feedback the number after ":" in its id. */
export function messageFeedbackId(message: Pick<CommunityMessage, 'feedbackId' | 'kind' | 'id'>): number | null {
  if (typeof message.feedbackId === 'number' && Number.isInteger(message.feedbackId)) return message.feedbackId
  if (message.kind !== 'private-feedback') return null
  const match = /:(\d+)$/.exec(String(message.id))
  return match ? Number(match[1]) : null
}

const LISTED_EVENTS = new Set(['comment', 'reply', 'feedback-reply'])

export function listedMessages(items: readonly CommunityMessage[]): CommunityMessage[] {
  return items.filter((m) => (m.kind === 'private-feedback' ? Boolean(m.reply?.trim()) : m.kind === 'interaction' && LISTED_EVENTS.has(m.eventKind ?? '')))
}

export function messageTitle(message: CommunityMessage): string {
  const actor = message.actorName?.trim() || '有人'
  if (message.kind === 'private-feedback' || message.eventKind === 'feedback-reply') return '你的反馈有更新'
  if (message.eventKind === 'comment') return `${actor}评论了你的内容`
  if (message.eventKind === 'reply') return `${actor}回复了你`
  return '新消息'
}

export type Publication =
  | { type: 'post'; key: string; createdAt: string; post: CommunityPost }
  | { type: 'feedback'; key: string; createdAt: string; feedback: Feedback }

/** The user's own posts and feedback together, newest first, each once. */
export function mergeMyPublications(posts: readonly CommunityPost[], feedbacks: readonly Feedback[], shown: readonly Publication[] = []): Publication[] {
  const byKey = new Map(shown.map((p) => [p.key, p]))
  for (const post of posts) if (post.mine) byKey.set(`post:${post.id}`, { type: 'post', key: `post:${post.id}`, createdAt: post.createdAt, post })
  for (const feedback of feedbacks) byKey.set(`feedback:${feedback.id}`, { type: 'feedback', key: `feedback:${feedback.id}`, createdAt: feedback.createdAt, feedback })
  return [...byKey.values()].sort((a, b) => (a.createdAt < b.createdAt ? 1 : a.createdAt > b.createdAt ? -1 : 0))
}

/** Whether another feedback page exists after `page` of `totalPages`. */
export function nextFeedbackPage(page: number, totalPages: unknown): number | null {
  return typeof totalPages === 'number' && page < totalPages ? page + 1 : null
}

export function countBadge(n: number): string {
  return n > 99 ? '99+' : String(n)
}
