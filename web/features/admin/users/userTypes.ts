// The account rows of the console's user list, detail and rankings, as the service sends them.

export interface AdminUserRow {
  id: number
  email: string
  nickname?: string | null
  avatar?: string | null
  role: string
  isActive: boolean
  emailVerified: boolean
  timezone?: string | null
  registeredVia?: string | null
  registerPlatform?: string | null
  registerDeviceType?: string | null
  lastLoginPlatform?: string | null
  createdAt?: string | null
  lastLoginAt?: string | null
  settings?: { onboardingCompleted?: boolean } | null
  stats?: { recordCount?: number; reviewCount?: number; activityScore?: number } | null
  storage?: { formattedSize?: string; usedFormatted?: string; imageCount?: number } | null
}

export interface UserPagination {
  current: number
  pageSize: number
  total: number
  totalPages: number
}

export interface UserEdit {
  nickname: string
  isActive: boolean
  emailVerified: boolean
  timezone: string
}

export type SortField = 'createdAt' | 'lastLoginAt' | 'updatedAt' | 'storageUsed' | 'email'

export const SORT_OPTIONS: readonly { value: SortField; label: string }[] = [
  { value: 'createdAt', label: '注册时间' },
  { value: 'lastLoginAt', label: '最后登录' },
  { value: 'updatedAt', label: '更新时间' },
  { value: 'storageUsed', label: '存储使用量' },
  { value: 'email', label: '邮箱' },
]

/** The name the confirmations quote: the nickname, else the e-mail. */
export const displayName = (user: Pick<AdminUserRow, 'nickname' | 'email'>): string => user.nickname || user.email
