// Who an e-mail goes to: the sign-in ranges of the active list and the relative last sign-in.

export type EmailRange = 'all' | 'today' | '7d' | '14d' | '30d'

export interface Recipient {
  id: number
  nickname?: string
  email: string
  lastLoginAt?: string | null
}

export const EMAIL_RANGES: readonly [EmailRange, string][] = [['all', '全部'], ['today', '今天'], ['7d', '最近7天'], ['14d', '最近14天'], ['30d', '最近30天']]

const DAY_MS = 86_400_000
const RANGE_DAYS: Record<Exclude<EmailRange, 'all'>, number> = { today: 1, '7d': 7, '14d': 14, '30d': 30 }

function signedInAt(value: string | null | undefined): number | null {
  const at = value ? Date.parse(value) : NaN
  return Number.isNaN(at) ? null : at
}

/** "今天" means the last 24 hours, not since midnight; no sign-in drops out of every range but all. */
export function inRange(recipient: Recipient, range: EmailRange, now: number): boolean {
  if (range === 'all') return true
  const at = signedInAt(recipient.lastLoginAt)
  return at !== null && now - at <= RANGE_DAYS[range] * DAY_MS
}

export function lastLoginText(lastLoginAt: string | null | undefined, now: number): string {
  const at = signedInAt(lastLoginAt)
  if (at === null) return '未登录'
  const days = Math.max(0, Math.floor((now - at) / DAY_MS))
  if (days === 0) return '今天'
  if (days < 30) return `${days}天前`
  const months = Math.floor(days / 30)
  return months < 12 ? `${months}个月前` : `${Math.floor(months / 12)}年前`
}
