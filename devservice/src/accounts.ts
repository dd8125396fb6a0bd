import type { State, User } from './state'
import { DEFAULT_ZONE } from './zoneTime'

export const PASSWORD_MIN = 6
export const MAIL_INTERVAL_MS = 60_000
const EMAIL_RE = /^[^\s@]+@[^\s@]+\.[^\s@]+$/

export function normalizeEmail(value: unknown): string {
  return typeof value === 'string' ? value.trim().toLowerCase() : ''
}

export function isEmail(value: string): boolean {
  return EMAIL_RE.test(value)
}

export function createUser(
  state: State,
  fields: Pick<User, 'email' | 'nickname' | 'passwordHash' | 'emailVerified'>,
): User {
  const user: User = {
    ...fields,
    id: state.nextId('user'),
    avatar: 'default',
    timezone: DEFAULT_ZONE,
    settings: {},
    tagColors: {},
    role: 'user',
    createdAt: state.nowIso(),
  }
  state.users.set(user.id, user)
  return user
}

/** A JSON schema for an object body of string fields. */
export function stringBody(fields: string[], required: string[] = []) {
  return {
    type: 'object',
    properties: Object.fromEntries(fields.map(f => [f, { type: 'string' }])),
    required,
  }
}
