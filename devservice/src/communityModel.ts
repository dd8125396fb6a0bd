// The shapes kept for the settings page's connections, private feedback and the community.

export interface PersonalToken {
  /** SHA-256 of the token text; the text itself is never kept. */
  digest: string
  name: string
  createdAt: string
  lastUsedAt: string | null
}

export interface ServiceAccountBinding {
  openidMp: string
  boundAt: string
}

export type FeedbackStatus = 'pending' | 'processing' | 'resolved' | 'closed'

export interface StoredFeedback {
  id: number
  userId: number
  content: string
  images: string[]
  status: FeedbackStatus
  adminReply: string | null
  repliedAt: string | null
  createdAt: string
}

export interface FeedbackMessage {
  id: number
  feedbackId: number
  senderKind: 'user' | 'admin'
  content: string
  createdAt: string
}

export type ContentStatus = 'pending' | 'published' | 'rejected' | 'hidden'

export interface StoredPost {
  id: number
  userId: number
  kind: 'discussion' | 'suggestion'
  content: string
  assetIds: string[]
  status: ContentStatus
  revision: number
  reason: string
  createdAt: string
}

export interface StoredComment {
  id: number
  postId: number
  userId: number
  content: string
  replyToId: number | null
  rootId: number | null
  status: ContentStatus
  revision: number
  reason: string
  createdAt: string
}

export interface StoredAsset {
  id: string
  userId: number
  type: string
  bytes: Buffer
  /** Set once a post uses it. */
  postId: number | null
}
