// The shapes the development service keeps in memory, apart from the state that holds them.

export type Role = 'user' | 'admin' | 'readonly_admin' | 'super_admin'

export interface User {
  id: number
  email: string
  nickname: string
  avatar: string
  passwordHash: string | null
  emailVerified: boolean
  timezone: string
  settings: Record<string, unknown>
  tagColors: Record<string, string>
  role: Role
  createdAt: string
}

export interface HierarchicalTag {
  primary: string
  secondary?: string
  tertiary?: string
  full: string
}

export interface TimeRecord {
  id: number
  userId: number
  startTime: string
  endTime: string
  content: string
  tags: string[]
  hierarchicalTags: HierarchicalTag[]
  originalText: string
  images: string[]
  rating: number
  todoId: number | null
  importSource?: string
  captureLocation: Record<string, unknown> | null
  createdAt: string
  updatedAt: string
}

export interface Announcement {
  id: number
  title: string
  content: string
  publisherName: string
  publishedAt: string
  isActive: boolean
}

export type MailKind = 'login-code' | 'verify-email' | 'reset-password'

export interface Mail {
  id: number
  to: string
  kind: MailKind
  subject: string
  text: string
  code?: string
  token?: string
  link?: string
  sentAt: string
}

export interface LoggedRequest {
  method: string
  url: string
  status: number
  time: string
  ms: number
}

export interface Fault {
  id: number
  method?: string
  path: string
  status?: number
  body?: unknown
  delayMs?: number
  /** Let the request through, then close the connection instead of answering: the work is done, the answer lost. */
  dropAnswer?: boolean
  /** Digest of the bearer token a request must carry, so parallel tests on other accounts pass. */
  tokenDigest?: string
  /** Catch only requests a page sent (they carry `Origin`), not a test's own calls to the service. */
  fromPage?: boolean
  remaining: number | null
}

export interface ActivityEntry {
  userId: number
  activityType: string
  activityDetail: unknown
  at: string
}

export interface ProductEvent {
  userId: number | null
  eventId: string
  eventName: string
  visitorId: string
  sessionId: string
  context: Record<string, unknown>
  properties: Record<string, unknown>
  receivedAt: string
}

export interface DailyReview {
  userId: number
  date: string
  content: string
  plainContent: string
  wordCount: number
  captureLocation: Record<string, unknown> | null
  createdAt: string
  updatedAt: string
}

export interface DayTheme {
  theme: string
  is_ai_generated: boolean
  level: number | null
}

export interface ReviewTemplate {
  id: number
  userId: number
  name: string
  content: string
  createdAt: string
  updatedAt: string
}

export interface StoredUpload {
  userId: number
  type: string
  bytes: Buffer
  originalName: string
  /** Missing for files of unknown age, which the orphan cleaning never takes. */
  uploadedAt?: string
}
