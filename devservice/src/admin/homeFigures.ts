// The console home's figures, all read off the sample population so they agree with each other.
import { DEFAULT_ZONE, addDays } from '../zoneTime'
import { type SamplePopulation, activeOn, activeWithin, sumDays } from './samplePopulation'

const round1 = (n: number) => Math.round(n * 10) / 10

export function totals(pop: SamplePopulation) {
  const all = pop.users.map(u => ({ user: u, sum: sumDays(u, Infinity, 0) }))
  const rank = (key: 'actions' | 'reviews') =>
    [...all].sort((a, b) => b.sum[key] - a.sum[key] || a.user.id - b.user.id).slice(0, 10)
  return {
    stats: {
      totalUsers: pop.users.length,
      activeUsers: pop.users.filter(u => activeWithin(u, 29)).length,
      totalRecords: all.reduce((n, a) => n + a.sum.records, 0),
      totalReviews: all.reduce((n, a) => n + a.sum.reviews, 0),
      newUsersThisWeek: pop.users.filter(u => u.joinedDay <= 6).length,
    },
    rankings: {
      byActivity: rank('actions').map(({ user, sum }) => ({ id: user.id, nickname: user.nickname, email: user.email, activityScore: sum.actions })),
      byReviews: rank('reviews').map(({ user, sum }) => ({ id: user.id, nickname: user.nickname, email: user.email, reviewCount: sum.reviews })),
    },
  }
}

function retention(pop: SamplePopulation, after: number): number {
  // Users whose observation day has passed: joined at least `after` days ago, within the last 30 days of that.
  const cohort = pop.users.filter(u => u.joinedDay >= after && u.joinedDay < after + 30)
  if (cohort.length === 0) return 0
  return round1(cohort.filter(u => activeOn(u, u.joinedDay - after)).length / cohort.length * 100)
}

export function keyMetrics(pop: SamplePopulation) {
  const dau = pop.users.filter(u => activeOn(u, 0)).length
  const monthly = pop.users.filter(u => activeWithin(u, 29))
  const mau = monthly.length
  const activeDays = monthly.reduce((n, u) => n + sumDays(u, 29, 0).activeDays, 0)
  return {
    dau,
    mau,
    stickiness: mau === 0 ? 0 : round1(dau / mau * 100),
    avgActiveDays: mau === 0 ? 0 : round1(activeDays / mau),
    nextDayRetention: retention(pop, 1),
    sevenDayRetention: retention(pop, 7),
  }
}

function joinedBy(pop: SamplePopulation): Map<number, number> {
  const byDay = new Map<number, number>()
  for (const u of pop.users) byDay.set(u.joinedDay, (byDay.get(u.joinedDay) ?? 0) + 1)
  return byDay
}

export function userGrowthStats(pop: SamplePopulation) {
  const byDay = joinedBy(pop)
  const daily = Array.from({ length: 30 }, (_, i) => 29 - i)
    .map(d => ({ date: addDays(pop.today, -d), count: byDay.get(d) ?? 0 }))
  const byMonth = new Map<string, number>()
  for (const u of pop.users) {
    const month = addDays(pop.today, -u.joinedDay).slice(0, 7)
    byMonth.set(month, (byMonth.get(month) ?? 0) + 1)
  }
  const monthly = [...byMonth].sort(([a], [b]) => a.localeCompare(b)).map(([month, count]) => ({ month, count }))
  return { daily, monthly }
}

/** Days without sign-ups are left out, as the product service answers; the console fills the gaps. */
export function userGrowthTrend(pop: SamplePopulation, days: number) {
  const byDay = joinedBy(pop)
  const newUsersPerDay: { date: string; count: number }[] = []
  const activeUsersPerDay: { date: string; count: number }[] = []
  for (let d = days - 1; d >= 0; d--) {
    const date = `${addDays(pop.today, -d)}T00:00:00.000+08:00`
    const joined = byDay.get(d) ?? 0
    if (joined > 0) newUsersPerDay.push({ date, count: joined })
    activeUsersPerDay.push({ date, count: pop.users.filter(u => activeOn(u, d)).length })
  }
  return { newUsersPerDay, activeUsersPerDay, zone: DEFAULT_ZONE }
}

export function platformDistribution(pop: SamplePopulation, days: number) {
  const usage = new Map<string, { activity_count: number; users: Set<number> }>()
  const device = new Map<string, { activity_count: number; users: Set<number> }>()
  const last = new Map<string, number>()
  const add = (table: typeof usage, key: string, count: number, id: number) => {
    const row = table.get(key) ?? { activity_count: 0, users: new Set<number>() }
    row.activity_count += count
    row.users.add(id)
    table.set(key, row)
  }
  for (const u of pop.users) {
    let latest: string | undefined
    for (const [day, a] of [...u.days].sort(([x], [y]) => y - x)) {
      if (day >= days) continue
      add(usage, a.platform, a.actions, u.id)
      add(device, u.device, a.actions, u.id)
      latest = a.platform
    }
    if (latest) last.set(latest, (last.get(latest) ?? 0) + 1)
  }
  const rows = (table: typeof usage, key: string) => [...table]
    .sort(([, a], [, b]) => b.activity_count - a.activity_count)
    .map(([value, row]) => ({ [key]: value, activity_count: row.activity_count, user_count: row.users.size }))
  return {
    usagePlatform: rows(usage, 'platform'),
    userLastPlatform: [...last].sort(([, a], [, b]) => b - a).map(([platform, user_count]) => ({ platform, user_count })),
    deviceType: rows(device, 'device_type'),
  }
}

export type OverviewPeriod = 'today' | 'week' | 'month' | 'year'

/** How many days back the period reaches, counted on the Beijing calendar. */
export function periodSpan(today: string, period: OverviewPeriod): number {
  if (period === 'today') return 0
  if (period === 'week') return (new Date(`${today}T00:00:00Z`).getUTCDay() + 6) % 7
  if (period === 'month') return Number(today.slice(8, 10)) - 1
  const start = Date.UTC(Number(today.slice(0, 4)), 0, 1)
  return Math.round((Date.parse(`${today}T00:00:00Z`) - start) / 86_400_000)
}

export function todayOverview(pop: SamplePopulation, period: OverviewPeriod, generatedAt: string) {
  const span = periodSpan(pop.today, period)
  const rows = pop.users.map(u => ({ user: u, sum: sumDays(u, span, 0) }))
  const total = (key: keyof ReturnType<typeof sumDays>) => rows.reduce((n, r) => n + (r.sum[key] as number), 0)
  const recordRanking = rows.filter(r => r.sum.records > 0)
    .sort((a, b) => b.sum.records - a.sum.records || a.user.id - b.user.id)
    .slice(0, 10)
    .map(({ user, sum }) => ({ userId: user.id, userName: user.nickname, email: user.email, avatar: '', recordCount: sum.records, durationMinutes: sum.minutes }))
  return {
    period,
    generatedAt,
    summary: {
      activeUsers: rows.filter(r => r.sum.activeDays > 0).length,
      records: total('records'),
      recordUsers: rows.filter(r => r.sum.records > 0).length,
      recordedMinutes: total('minutes'),
      todosCreated: total('todosCreated'),
      todosCompleted: total('todosDone'),
      reviews: total('reviews'),
      weeklyJournals: total('weeklyJournals'),
      dayThemes: total('dayThemes'),
      aiUses: total('aiUses'),
      trackedActivities: total('actions'),
      exports: total('exports'),
    },
    recordRanking,
  }
}
