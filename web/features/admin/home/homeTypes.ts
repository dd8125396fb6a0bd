// The shapes the console home reads from the service.

export interface TotalsStats {
  totalUsers?: number
  activeUsers?: number
  totalRecords?: number
  totalReviews?: number
  newUsersThisWeek?: number
}

export interface RankedUser {
  id: number
  nickname?: string
  email?: string
  activityScore?: number
  reviewCount?: number
}

export interface Totals extends TotalsStats {
  stats?: TotalsStats
  rankings?: { byActivity?: RankedUser[]; byReviews?: RankedUser[] }
}

export interface KeyMetrics {
  dau?: number
  mau?: number
  stickiness?: number
  avgActiveDays?: number
  nextDayRetention?: number
  sevenDayRetention?: number
}

export interface DatedCount {
  date: string
  count: number
}

export interface GrowthTrendAnswer {
  newUsersPerDay?: DatedCount[]
  activeUsersPerDay?: DatedCount[]
}

export interface PlatformRow {
  platform?: string
  device_type?: string
  activity_count?: number
  user_count?: number
}

export interface PlatformDistribution {
  usagePlatform: PlatformRow[]
  userLastPlatform: PlatformRow[]
  deviceType: PlatformRow[]
}

export interface GrowthStats {
  daily: DatedCount[]
  monthly: { month: string; count: number }[]
}
