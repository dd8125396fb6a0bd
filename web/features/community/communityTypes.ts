// The community's records as the client receives them.

export type PostKind = 'discussion' | 'suggestion'
export type ContentStatus = 'pending' | 'published' | 'rejected' | 'hidden'

export interface CommunityPost {
  id: number
  kind?: PostKind
  content: string
  assets: Array<{ id: string }>
  authorName: string
  authorAvatar?: string
  likeCount: number
  commentCount: number
  liked: boolean
  status: ContentStatus
  revision: number
  reason?: string
  mine?: boolean
  createdAt: string
}

export interface CommunityComment {
  id: number
  postId: number
  content: string
  authorName: string
  authorAvatar?: string
  status: ContentStatus
  replyToId?: number | null
  replyToName?: string | null
  rootId?: number | null
  postContent?: string
  postStatus?: ContentStatus
  reason?: string
  revision: number
  createdAt: string
}

export interface CommunityMessage {
  id: string
  kind: string
  eventKind?: string
  eventId?: string
  actorName?: string
  content?: string
  reply?: string
  unread?: boolean
  postId?: number | null
  feedbackId?: number | null
  updatedAt: string
}

export const STATUS_LABELS: Record<ContentStatus, string> = {
  pending: '待审核', published: '已通过', rejected: '未通过', hidden: '已收起',
}

export const KIND_LABELS: Record<PostKind, string> = { discussion: '讨论', suggestion: '公开建议' }
