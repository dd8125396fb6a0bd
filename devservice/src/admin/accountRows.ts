// The console's view of accounts: one row per account with its figures, built in one pass over the
// records so that a long history does not cost a pass per user.
import type { State, User } from '../state'
import { formatBytes } from './byteSize'
import { storageByUser } from './storageFiles'

const DAY_MS = 86_400_000

export interface AccountFigures {
  recordCount: number
  /** Records that started within the last 30 days. */
  activityScore: number
  reviewCount: number
  /** The latest change in the account's records, if any. */
  lastRecordAt: string | null
}

export function accountFigures(state: State): Map<number, AccountFigures> {
  const by = new Map<number, AccountFigures>()
  const of = (userId: number) => {
    let held = by.get(userId)
    if (!held) by.set(userId, (held = { recordCount: 0, activityScore: 0, reviewCount: 0, lastRecordAt: null }))
    return held
  }
  const since = state.now() - 30 * DAY_MS
  for (const record of state.records.values()) {
    const held = of(record.userId)
    held.recordCount += 1
    if (Date.parse(record.startTime) >= since) held.activityScore += 1
    if (!held.lastRecordAt || record.updatedAt > held.lastRecordAt) held.lastRecordAt = record.updatedAt
  }
  for (const review of state.dailyReviews.values()) of(review.userId).reviewCount += 1
  return by
}

const NO_FIGURES: AccountFigures = { recordCount: 0, activityScore: 0, reviewCount: 0, lastRecordAt: null }

export interface AdminUserRow {
  id: number
  email: string
  nickname: string
  avatar: string
  role: string
  isActive: boolean
  emailVerified: boolean
  timezone: string
  registeredVia: 'email_code' | 'email_password'
  registerPlatform: string
  registerDeviceType: string
  lastLoginPlatform: string | null
  createdAt: string
  lastLoginAt: string | null
  updatedAt: string
  settings: { onboardingCompleted: boolean }
  stats: { recordCount: number; reviewCount: number; activityScore: number }
  storage: { usedBytes: number; imageCount: number; formattedSize: string; usedFormatted: string }
}

/** What the rows are built from, computed once per request. */
export interface RowSources {
  figures: Map<number, AccountFigures>
  storage: ReturnType<typeof storageByUser>
}

export function rowSources(state: State): RowSources {
  return { figures: accountFigures(state), storage: storageByUser(state) }
}

export function adminUserRow(state: State, user: User, sources: RowSources = rowSources(state)): AdminUserRow {
  const figures = sources.figures.get(user.id) ?? NO_FIGURES
  const used = sources.storage.get(user.id) ?? { usedBytes: 0, imageCount: 0 }
  const lastLoginAt = state.lastSignInAt.get(user.id) ?? null
  const updatedAt = [user.createdAt, lastLoginAt, figures.lastRecordAt].filter((t): t is string => !!t).sort().at(-1)!
  return {
    id: user.id,
    email: user.email,
    nickname: user.nickname,
    avatar: user.avatar,
    role: user.role,
    isActive: !state.disabledAccounts.has(user.id),
    emailVerified: user.emailVerified,
    timezone: user.timezone,
    // This service keeps no sign-up record: an account made by a code sign-in starts without a password.
    registeredVia: user.passwordHash === null ? 'email_code' : 'email_password',
    registerPlatform: 'web',
    registerDeviceType: 'desktop',
    lastLoginPlatform: lastLoginAt ? 'web' : null,
    createdAt: user.createdAt,
    lastLoginAt,
    updatedAt,
    settings: { onboardingCompleted: user.settings.onboardingCompleted === true },
    stats: { recordCount: figures.recordCount, reviewCount: figures.reviewCount, activityScore: figures.activityScore },
    storage: { ...used, formattedSize: formatBytes(used.usedBytes), usedFormatted: formatBytes(used.usedBytes) },
  }
}

export const SORT_FIELDS = ['createdAt', 'lastLoginAt', 'updatedAt', 'storageUsed', 'email'] as const
export type SortField = (typeof SORT_FIELDS)[number]

export interface ListQuery {
  page: number
  limit: number
  sortBy: SortField
  sortOrder: 'ASC' | 'DESC'
  search: string
}

function sortKey(row: AdminUserRow, field: SortField): string | number {
  if (field === 'storageUsed') return row.storage.usedBytes
  if (field === 'lastLoginAt') return row.lastLoginAt ?? ''
  return row[field]
}

export function listAccounts(state: State, query: ListQuery) {
  const needle = query.search.trim().toLowerCase()
  const sources = rowSources(state)
  const rows = [...state.users.values()]
    .filter(u => !needle || u.email.toLowerCase().includes(needle) || u.nickname.toLowerCase().includes(needle))
    .map(u => adminUserRow(state, u, sources))
  const sign = query.sortOrder === 'ASC' ? 1 : -1
  rows.sort((a, b) => {
    const x = sortKey(a, query.sortBy)
    const y = sortKey(b, query.sortBy)
    return (x < y ? -1 : x > y ? 1 : 0) * sign || (a.id - b.id) * sign
  })
  const total = rows.length
  const start = (query.page - 1) * query.limit
  return {
    users: rows.slice(start, start + query.limit),
    pagination: { current: query.page, pageSize: query.limit, total, totalPages: Math.ceil(total / query.limit) },
  }
}

export type RankingKind = 'total' | 'activity' | 'reviews'
const RANK_VALUE: Record<RankingKind, keyof AdminUserRow['stats']> = { total: 'recordCount', activity: 'activityScore', reviews: 'reviewCount' }

/** The accounts by one figure, highest first; ties keep the older account first. */
export function ranking(state: State, kind: RankingKind, limit: number) {
  const sources = rowSources(state)
  const key = RANK_VALUE[kind]
  return [...state.users.values()]
    .map(u => adminUserRow(state, u, sources))
    .sort((a, b) => b.stats[key] - a.stats[key] || a.id - b.id)
    .slice(0, limit)
    .map((row, i) => ({
      rank: i + 1,
      userId: row.id,
      nickname: row.nickname,
      email: row.email,
      avatar: row.avatar,
      createdAt: row.createdAt,
      totalRecords: row.stats.recordCount,
      activityScore: row.stats.activityScore,
      reviewCount: row.stats.reviewCount,
    }))
}
