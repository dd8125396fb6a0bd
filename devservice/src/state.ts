import type { ActivityEntry, Announcement, DailyReview, DayTheme, Fault, LoggedRequest, Mail, MailKind, ProductEvent, ReviewTemplate, StoredUpload, TimeRecord, User } from './model'
import { RecordTable } from './records/recordTable'
import { digest, newToken } from './secrets'
import { seed } from './seed'
import type { StoredBlock, StoredTodo } from './todos/todoRecord'
import type { QuickButton } from './quickButtons/quickButtonInput'

export type { Role, User, HierarchicalTag, TimeRecord, Announcement, MailKind, Mail, LoggedRequest, Fault, ActivityEntry, ProductEvent, DailyReview, DayTheme, ReviewTemplate, StoredUpload } from './model'

export interface StateOptions {
  demoPassword?: string
  /** "fixed" makes every captcha the same known sum, for tests. */
  captcha?: 'fixed' | 'random'
  now?: () => number
}

type IdKind = 'user' | 'record' | 'mail' | 'fault' | 'todo' | 'block' | 'template' | 'quickButton'

const SESSION_MS = 30 * 24 * 3600_000
const LOG_LIMIT = 1000
const EVENT_LIMIT = 1000

export class State {
  readonly demoPassword: string
  readonly captchaMode: 'fixed' | 'random'
  readonly now: () => number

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
  /** WeChat identities (by union id) bound to an account. */
  wechatIdentities = new Map<string, number>()
  /** Started WeChat authorisations, by their `state` value: the app origin to return to. */
  wechatStarts = new Map<string, { origin: string; expiresAt: number }>()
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
  /** The home page's quick buttons, by id. */
  quickButtons = new Map<number, QuickButton & { userId: number }>()
  private ids: Record<IdKind, number> = { user: 1, record: 1, mail: 1, fault: 1, todo: 1, block: 1, template: 1, quickButton: 1 }

  constructor(options: StateOptions = {}) {
    this.demoPassword = options.demoPassword ?? 'velquora-demo'
    this.captchaMode = options.captcha ?? 'random'
    this.now = options.now ?? Date.now
    this.reset()
  }

  /** Back to the seeded state, in place, so that routes keep their reference. */
  reset(): void {
    for (const value of Object.values(this)) {
      if (value instanceof Map || value instanceof Set) value.clear()
      else if (Array.isArray(value)) value.length = 0
    }
    this.ids = { user: 1, record: 1, mail: 1, fault: 1, todo: 1, block: 1, template: 1, quickButton: 1 }
    seed(this)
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
