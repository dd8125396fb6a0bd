import type { ActivityEntry, Announcement, DailyReview, DayTheme, Fault, LoggedRequest, Mail, MailKind, ProductEvent, ReviewTemplate, StoredUpload, TimeRecord, User } from './model'
import { RecordTable } from './records/recordTable'
import { digest, newToken } from './secrets'
import { DEMO_EMAIL, seed } from './seed'
import { seedDemoHistory } from './analytics/demoHistory'
import type { StoredAiReport } from './analytics/aiReports'
import type { GrowthHold } from './growth/growthModel'
import type { FeedbackMessage, PersonalToken, ServiceAccountBinding, StoredAsset, StoredComment, StoredFeedback, StoredPost } from './communityModel'
import { ADMIN_OWNER_EMAIL, type AdminAuditEntry } from './admin/adminAccounts'
import type { StoredBlock, StoredTodo } from './todos/todoRecord'
import type { StoredWeeklyJournal } from './journal/weeklyJournal'
import type { QuickButton } from './quickButtons/quickButtonInput'
import type { EmailJob, EmailOutcome } from './admin/emailJobs'
import type { BusinessReview } from './admin/businessReview'
import type { StoredShare } from './admin/reviewShares'

export type { Role, User, HierarchicalTag, TimeRecord, Announcement, MailKind, Mail, LoggedRequest, Fault, ActivityEntry, ProductEvent, DailyReview, DayTheme, ReviewTemplate, StoredUpload } from './model'

export interface StateOptions {
  demoPassword?: string
  /** "fixed" makes every captcha the same known sum, for tests. */
  captcha?: 'fixed' | 'random'
  now?: () => number
  /** The admin console's system owner: the super admin with this address. */
  adminOwnerEmail?: string
  /** Weeks of demo history for the analytics pages (the running service; unit tests keep the small seed). */
  demoHistory?: boolean
}

type IdKind = 'user' | 'record' | 'mail' | 'fault' | 'todo' | 'block' | 'template' | 'report' | 'quickButton'

const SESSION_MS = 30 * 24 * 3600_000
const LOG_LIMIT = 1000
const EVENT_LIMIT = 1000

export class State {
  readonly demoPassword: string
  readonly captchaMode: 'fixed' | 'random'
  readonly now: () => number
  readonly adminOwnerEmail: string
  readonly demoHistory: boolean

  users = new Map<number, User>()
  /** By token digest. */
  sessions = new Map<string, { userId: number; expiresAt: number }>()
  records = new RecordTable()
  todos = new Map<number, StoredTodo>()
  scheduleBlocks = new Map<number, StoredBlock>()
  /** Todos made for a focus session, by cleanup-ticket digest. */
  focusTickets = new Map<string, { userId: number; todoId: number; createdAt: number; updatedAt: string }>()
  announcements: Announcement[] = []
  /** `${userId}:${announcementId}` */
  readNotices = new Set<string>()
  communityUnread = new Map<number, number>()
  captchas = new Map<string, { answer: string; expiresAt: number }>()
  /** By e-mail address. */
  loginCodes = new Map<string, { code: string; expiresAt: number; attempts: number }>()
  /** By token digest. */
  verifications = new Map<string, { email: string; kind: 'registration' | 'account'; expiresAt: number }>()
  /** Addresses waiting for the verification click, by e-mail address. */
  pendingRegistrations = new Map<string, { verified: boolean }>()
  /** By token digest. */
  resetTickets = new Map<string, { userId: number; expiresAt: number }>()
  /** `${kind}:${email}` → when the last mail of that kind went out. */
  lastMailAt = new Map<string, number>()
  mails: Mail[] = []
  requestLog: LoggedRequest[] = []
  faults: Fault[] = []
  /** Answers that replace a shipped file of /download/ (by file name), set through /__dev/downloads. */
  downloadOverrides = new Map<string, { status: number; body: unknown }>()
  /** Wake check-ins for participation figures, by `${userId}:${day}`: only the day, zone and kind. */
  homeCheckins = new Map<string, { userId: number; day: string; timezone: string; meaning: 'wake' | 'checkin'; recordedAt: string }>()
  /** Users who opened their first time mirror. */
  mirrorViewed = new Set<number>()
  /** Client downloads counted by the public counter, by `${platform}@${version}`. */
  downloadCounts = new Map<string, number>()
  /** Test switches that make feedback attachments answer as an SVG or a redirect. */
  feedbackAttachmentFaults = new Set<'svg' | 'redirect'>()
  /** Personal-token use: the rate window per token digest, and a log of paths and times (never contents). */
  agentWindows = new Map<string, { start: number; count: number }>()
  agentLog: Array<{ userId: number; method?: string; path: string; at: string }> = []
  /** WeChat identities (by union id) bound to an account. */
  wechatIdentities = new Map<string, number>()
  /** Started WeChat authorisations, by their `state` value: the app origin to return to. */
  wechatStarts = new Map<string, { origin: string; expiresAt: number; bindUserId?: number }>()
  /** One-time tokens of a verified WeChat identity without an account, by token digest. */
  wechatTempTokens = new Map<string, { unionid: string; expiresAt: number }>()
  activity: ActivityEntry[] = []
  productEvents: ProductEvent[] = []
  /** By `${userId}:${date}`. */
  dailyReviews = new Map<string, DailyReview>()
  /** By `${userId}:${date}`. */
  dayThemes = new Map<string, DayTheme>()
  reviewTemplates = new Map<number, ReviewTemplate>()
  /** By served path, e.g. `/uploads/images/…`. */
  uploads = new Map<string, StoredUpload>()
  // Analytics: AI tag-coach reports and AI analysis reports, newest first, per user.
  tagCoachReports = new Map<number, { id: number; createdAt: string; healthScore: number; analysis: string }[]>()
  aiReports = new Map<number, StoredAiReport[]>()
  growth = new Map<number, GrowthHold>()
  // Settings connections, private feedback and the community.
  /** The one personal API token of each user, by user id. */
  personalTokens = new Map<number, PersonalToken>()
  /** When an account bound its WeChat sign-in, by user id. */
  wechatSignInBoundAt = new Map<number, string>()
  /** WeChat service-account bindings, by user id. */
  serviceAccountBindings = new Map<number, ServiceAccountBinding>()
  /** Open binding codes of the service account, by ticket: the user who asked for it. */
  serviceBindTickets = new Map<string, { userId: number; expiresAt: number }>()
  feedbacks = new Map<number, StoredFeedback>()
  feedbackMessages = new Map<number, FeedbackMessage>()
  communityPosts = new Map<number, StoredPost>()
  communityComments = new Map<number, StoredComment>()
  communityAssets = new Map<string, StoredAsset>()
  /** `${userId}:${postId}` */
  communityLikes = new Set<string>()
  /** Message ids (`${kind}:${id}`) each user has read, by user id. */
  communityReadMessages = new Map<number, Set<string>>()
  /** Counters of the ids above, by kind. */
  communityIds = new Map<string, number>()
  // Weekly journals: by `${userId}:${weekStart}`.
  weeklyJournals = new Map<string, StoredWeeklyJournal>()

  nextCommunityId(kind: 'feedback' | 'message' | 'post' | 'comment'): number {
    const next = (this.communityIds.get(kind) ?? 0) + 1
    this.communityIds.set(kind, next)
    return next
  }
  // Admin console
  /** Admin sessions, apart from user sessions, by token digest. */
  adminSessions = new Map<string, { userId: number; expiresAt: number }>()
  /** Console sign-ins and requests, for the owner's audit of admins. */
  adminAudit: AdminAuditEntry[] = []

  // Console outreach: feedback read marks, the announcement block, e-mail jobs, weekly settlements.
  /** Feedback ids an admin has opened. */
  feedbackReadByAdmin = new Set<number>()
  /** Switches the console keeps on the service. */
  consoleSwitches = new Map<'announcementsBlocked', boolean>()
  /** The last sign-in of each account, by user id. */
  lastSignInAt = new Map<number, string>()
  emailJobs = new Map<string, EmailJob>()
  /** Test outcomes per recipient address, set through /__dev/email-blast/outcomes. */
  emailOutcomes = new Map<string, EmailOutcome>()
  /** Weekly activity points settled, by `${userId}:${weekStart}`. */
  growthSettlements = new Map<string, number>()
  // Owner reviews, reports and AI monitoring
  /** Stored reviews, by `${snapshotDate}:${days}`. */
  storedReviews = new Map<string, BusinessReview>()
  /** Read-only review links, by id; tokens only as digests. */
  reviewShares = new Map<number, StoredShare>()
  /** The last AI analyses, reused for 5 minutes: `business` or `monthly:YYYY-MM`. */
  aiAnalyses = new Map<string, { at: number; data: Record<string, unknown> }>()
  /** Test switches of the analyses, set through /__dev/. */
  analysisFixtures = new Set<'markup-report'>()

  /** The home page's quick buttons, by id. */
  quickButtons = new Map<number, QuickButton & { userId: number }>()
  private ids: Record<IdKind, number> = { user: 1, record: 1, mail: 1, fault: 1, todo: 1, block: 1, template: 1, report: 1, quickButton: 1 }

  constructor(options: StateOptions = {}) {
    this.demoPassword = options.demoPassword ?? 'velquora-demo'
    this.captchaMode = options.captcha ?? 'random'
    this.now = options.now ?? Date.now
    this.adminOwnerEmail = options.adminOwnerEmail ?? ADMIN_OWNER_EMAIL
    this.demoHistory = options.demoHistory ?? false
    this.reset()
  }

  /** Back to the seeded state, in place, so that routes keep their reference. */
  reset(): void {
    for (const value of Object.values(this)) {
      if (value instanceof Map || value instanceof Set) value.clear()
      else if (Array.isArray(value)) value.length = 0
    }
    this.ids = { user: 1, record: 1, mail: 1, fault: 1, todo: 1, block: 1, template: 1, report: 1, quickButton: 1 }
    seed(this)
    if (this.demoHistory) seedDemoHistory(this, this.userByEmail(DEMO_EMAIL)!.id)
  }

  nextId(kind: IdKind): number {
    return this.ids[kind]++
  }

  nowIso(): string {
    return new Date(this.now()).toISOString()
  }

  userByEmail(email: string): User | undefined {
    for (const user of this.users.values()) if (user.email === email) return user
    return undefined
  }

  createSession(userId: number): string {
    const token = newToken()
    this.sessions.set(digest(token), { userId, expiresAt: this.now() + SESSION_MS })
    this.lastSignInAt.set(userId, this.nowIso())
    return token
  }

  userByToken(token: string): User | undefined {
    const key = digest(token)
    const session = this.sessions.get(key)
    if (!session) return undefined
    if (session.expiresAt <= this.now()) {
      this.sessions.delete(key)
      return undefined
    }
    return this.users.get(session.userId)
  }

  revokeSession(token: string): void {
    this.sessions.delete(digest(token))
  }

  revokeSessionsOf(userId: number): void {
    for (const [key, session] of this.sessions) if (session.userId === userId) this.sessions.delete(key)
  }

  recordsOf(userId: number): TimeRecord[] {
    return [...this.records.values()].filter(r => r.userId === userId)
  }

  logRequest(entry: LoggedRequest): void {
    pushBounded(this.requestLog, entry, LOG_LIMIT)
  }

  logActivity(entry: ActivityEntry): void {
    pushBounded(this.activity, entry, EVENT_LIMIT)
  }

  logProductEvent(entry: ProductEvent): void {
    pushBounded(this.productEvents, entry, EVENT_LIMIT)
  }

  sendMail(mail: Omit<Mail, 'id' | 'sentAt'>): Mail {
    const sent = { ...mail, id: this.nextId('mail'), sentAt: this.nowIso() }
    pushBounded(this.mails, sent, EVENT_LIMIT)
    this.lastMailAt.set(`${mail.kind}:${mail.to}`, this.now())
    return sent
  }

  /** Whether a mail of that kind went to the address less than `windowMs` ago. */
  mailedRecently(kind: MailKind, to: string, windowMs: number): boolean {
    const last = this.lastMailAt.get(`${kind}:${to}`)
    return last !== undefined && this.now() - last < windowMs
  }
}

export function pushBounded<T>(list: T[], item: T, limit: number): void {
  list.push(item)
  if (list.length > limit) list.splice(0, list.length - limit)
}

export function createState(options?: StateOptions): State {
  return new State(options)
}
