// What the console may write into an announcement: every field checked, nothing else kept.
import type { Announcement } from '../model'

export const TITLE_MAX = 255
export const PUBLISHER_MAX = 100
const CONTENT_MAX = 10_000
const INSTANT_RE = /^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}(:\d{2}(\.\d{1,3})?)?(Z|[+-]\d{2}:\d{2})$/

export type AnnouncementFields = Omit<Announcement, 'id'>

function text(value: unknown, max: number): string | null {
  if (typeof value !== 'string') return null
  const trimmed = value.trim()
  return trimmed && trimmed.length <= max ? trimmed : null
}

/** The whole announcement, or why not. */
export function announcementFields(body: Record<string, unknown>): AnnouncementFields | string {
  const title = text(body.title, TITLE_MAX)
  if (!title) return `标题不能为空，且不超过${TITLE_MAX}个字`
  const content = text(body.content, CONTENT_MAX)
  if (!content) return `内容不能为空，且不超过${CONTENT_MAX}个字`
  const publisherName = text(body.publisherName, PUBLISHER_MAX)
  if (!publisherName) return `发布人不能为空，且不超过${PUBLISHER_MAX}个字`
  const at = typeof body.publishedAt === 'string' && INSTANT_RE.test(body.publishedAt) ? Date.parse(body.publishedAt) : NaN
  if (Number.isNaN(at)) return '发布时间应为带时区的 ISO 时间'
  if (typeof body.isActive !== 'boolean') return 'isActive 应为布尔值'
  return { title, content, publisherName, publishedAt: new Date(at).toISOString(), isActive: body.isActive }
}
