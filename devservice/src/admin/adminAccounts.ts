// The seeded console accounts, admin sessions and the audit of console use. Admin accounts are
// ordinary accounts with an admin role; their console session is apart from any user session.
import type { Role, User } from '../model'
import { digest, hashPasswordSync, newToken } from '../secrets'
import { DEFAULT_ZONE } from '../zoneTime'

export const ADMIN_OWNER_EMAIL = 'owner@velquora.test'

/** Development accounts only; the README names them with their passwords. */
export const SEEDED_ADMINS: readonly { email: string; password: string; nickname: string; role: Role }[] = [
  { email: 'admin@velquora.test', password: 'velquora-admin', nickname: '运营小林', role: 'admin' },
  { email: 'readonly@velquora.test', password: 'velquora-readonly', nickname: '合伙人阿周', role: 'readonly_admin' },
  { email: 'super@velquora.test', password: 'velquora-super', nickname: '超管老陈', role: 'super_admin' },
  { email: ADMIN_OWNER_EMAIL, password: 'velquora-owner', nickname: '负责人', role: 'super_admin' },
]

export interface AdminAuditEntry {
  userId: number
  eventType: 'login' | 'access'
  /** The console module, e.g. `stats` or `feedback`. */
  resource: string
  at: string
}

/** What seeding and the routes need of the state, seen without the state module. */
export interface AdminStateView {
  now(): number
  nextId(kind: 'user'): number
  users: Map<number, User>
  adminSessions: Map<string, { userId: number; expiresAt: number }>
  adminAudit: AdminAuditEntry[]
}

const SESSION_MS = 7 * 24 * 3600_000
const AUDIT_LIMIT = 2000
const hashes = new Map<string, string>()

export function seedAdmins(state: Pick<AdminStateView, 'nextId' | 'users'>, createdAt: string): void {
  for (const account of SEEDED_ADMINS) {
    let hash = hashes.get(account.password)
    if (!hash) hashes.set(account.password, (hash = hashPasswordSync(account.password)))
    const user: User = {
      id: state.nextId('user'),
      email: account.email,
      nickname: account.nickname,
      avatar: 'default',
      passwordHash: hash,
      emailVerified: true,
      timezone: DEFAULT_ZONE,
      settings: {},
      tagColors: {},
      role: account.role,
      createdAt,
    }
    state.users.set(user.id, user)
  }
}

export function createAdminSession(state: AdminStateView, userId: number): string {
  const token = newToken()
  state.adminSessions.set(digest(token), { userId, expiresAt: state.now() + SESSION_MS })
  return token
}

/** The account behind an admin token, while the session lasts and the account still holds an admin role. */
export function adminByToken(state: AdminStateView, token: string, adminRoles: ReadonlySet<string>): User | undefined {
  const key = digest(token)
  const session = state.adminSessions.get(key)
  if (!session) return undefined
  if (session.expiresAt <= state.now()) {
    state.adminSessions.delete(key)
    return undefined
  }
  const user = state.users.get(session.userId)
  return user && adminRoles.has(user.role) ? user : undefined
}

export function recordAudit(state: AdminStateView, entry: Omit<AdminAuditEntry, 'at'>): void {
  state.adminAudit.push({ ...entry, at: new Date(state.now()).toISOString() })
  if (state.adminAudit.length > AUDIT_LIMIT) state.adminAudit.splice(0, state.adminAudit.length - AUDIT_LIMIT)
}
