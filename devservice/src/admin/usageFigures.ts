// The usage panels' figures, read off the sample population like the home's.
import { addDays } from '../zoneTime'
import { SCENES, type SamplePopulation, type SampleUser, activeOn, activeWithin, sumDays } from './samplePopulation'

const round1 = (n: number) => Math.round(n * 10) / 10
const WORKBENCH_PLATFORMS: Record<string, string> = {
  web: '网页', ios: 'iOS', android: 'Android', miniprogram: '小程序', 'desktop-macos': '桌面', 'desktop-windows': '桌面',
}

export function todayWorkbench(pop: SamplePopulation, generatedAt: string) {
  const today = pop.users.map(u => ({ u, a: u.days.get(0) }))
  const active = today.filter(t => t.a)
  const users = (pick: (a: NonNullable<(typeof today)[number]['a']>) => number) => active.filter(t => pick(t.a!) > 0).length
  const sum = (pick: (a: NonNullable<(typeof today)[number]['a']>) => number) => active.reduce((n, t) => n + pick(t.a!), 0)
  const platforms = new Map<string, Set<number>>()
  for (const { u, a } of active) {
    const label = WORKBENCH_PLATFORMS[a!.platform] ?? a!.platform
    platforms.set(label, (platforms.get(label) ?? new Set()).add(u.id))
  }
  const core = active.filter(t => t.a!.records + t.a!.todosCreated + t.a!.reviews > 0).length
  return {
    date: pop.today,
    generatedAt,
    summary: {
      activeUsers: active.length,
      trackedUsers: active.length,
      coreUsers: core,
      newUsers: pop.users.filter(u => u.joinedDay === 0).length,
      trackedActions: sum(a => a.actions),
      weekActiveUsers: pop.users.filter(u => activeWithin(u, 6)).length,
      records: sum(a => a.records),
      recordsUsers: users(a => a.records),
      todosUsers: users(a => a.todosCreated),
      reviewsUsers: users(a => a.reviews),
      aiCallsUsers: users(a => a.aiUses),
      checkinsUsers: pop.users.filter(u => u.checkinDays.includes(0)).length,
      feedbacks: 2,
      feedbacksUsers: 2,
      posts: 3,
      postsUsers: 2,
    },
    platforms: [...platforms].map(([label, ids]) => ({ id: label, label, users: ids.size })).sort((a, b) => b.users - a.users),
    unavailable: [] as string[],
  }
}

export function sceneProfiles(pop: SamplePopulation, period: 'today' | 'all') {
  const counted = period === 'today' ? pop.users.filter(u => u.joinedDay === 0) : pop.users
  const first = SCENES.map(([id, label]) => ({ id, label, users: counted.filter(u => u.scenes.includes(id)).length }))
  const collected = counted.filter(u => u.joinedDay <= 180).length
  const firstSkipped = counted.filter(u => u.joinedDay <= 180 && u.scenes.length === 0).length
  return { period, date: pop.today, first, summary: { collected, firstSkipped, uncollected: counted.length - collected } }
}

export function activityMonitor(pop: SamplePopulation, days: number) {
  const baselineDays = 28
  const dayValues = (d: number) => {
    const active = pop.users.filter(u => activeOn(u, d))
    const business = active.filter(u => (u.days.get(d)!.records + u.days.get(d)!.todosCreated) > 0)
    const weekAgo = pop.users.filter(u => activeOn(u, d + 7))
    const returned = weekAgo.filter(u => activeWithin(u, d + 6, d)).length
    return {
      registrations: pop.users.filter(u => u.joinedDay === d).length,
      activeUsers: business.length,
      frequency: active.length ? round1(active.reduce((n, u) => n + u.days.get(d)!.actions, 0) / active.length) : 0,
      returnRate: weekAgo.length ? round1(returned / weekAgo.length * 100) : 0,
      landingVisitors: 20 + pop.users.filter(u => u.joinedDay === d).length * 6,
    }
  }
  const keys = ['registrations', 'activeUsers', 'frequency', 'returnRate'] as const
  const base = Object.fromEntries(keys.map(k => [k, 0])) as Record<(typeof keys)[number], number>
  for (let d = days; d < days + baselineDays; d++) {
    const v = dayValues(d)
    for (const k of keys) base[k] += v[k] / baselineDays
  }
  const series = Array.from({ length: days }, (_, i) => days - 1 - i).map(d => {
    const v = dayValues(d)
    const indices = Object.fromEntries(keys.map(k => [k, base[k] > 0 ? round1(Math.min(200, v[k] / base[k] * 100)) : null]))
    const known = Object.values(indices).filter((x): x is number => x !== null)
    return { date: addDays(pop.today, -d), ...v, indices, index: known.length ? round1(known.reduce((a, b) => a + b, 0) / known.length) : null }
  })
  return {
    startDate: series[0]!.date,
    endDate: series.at(-1)!.date,
    series,
    baseline: { dimensions: Object.fromEntries(keys.map(k => [k, round1(base[k])])), startDate: addDays(pop.today, -(days + baselineDays - 1)), endDate: addDays(pop.today, -days) },
    unavailable: [] as string[],
  }
}

export function activityOverview(pop: SamplePopulation) {
  return {
    newUsersToday: pop.users.filter(u => u.joinedDay === 0).length,
    activitiesToday: pop.users.reduce((n, u) => n + (u.days.get(0)?.actions ?? 0), 0),
    activeUsers: { today: pop.users.filter(u => activeOn(u, 0)).length, week: pop.users.filter(u => activeWithin(u, 6)).length },
  }
}

const FEATURES: [string, (s: ReturnType<typeof sumDays>) => number][] = [
  ['时间记录', s => s.records], ['待办', s => s.todosCreated], ['日记复盘', s => s.reviews], ['AI 功能', s => s.aiUses],
  ['日主题', s => s.dayThemes], ['周记', s => s.weeklyJournals], ['导出', s => s.exports],
]

export function featureUsage(pop: SamplePopulation, period: 'today' | 'all') {
  // Activity detail is kept about seven days, so "all" means what is still kept.
  const span = period === 'today' ? 0 : 6
  const sums = pop.users.map(u => sumDays(u, span, 0))
  return FEATURES.map(([feature, pick]) => ({ feature, count: sums.reduce((n, s) => n + pick(s), 0) })).sort((a, b) => b.count - a.count)
}

const TYPES = ['create_record', 'create_todo', 'complete_todo', 'create_review', 'feature_usage', 'export_data'] as const

export function recentActivity(pop: SamplePopulation, now: number, limit: number) {
  const rows: { user: SampleUser; minutesAgo: number; type: (typeof TYPES)[number] }[] = []
  const active = pop.users.filter(u => activeWithin(u, 1))
  for (let i = 0; rows.length < limit && i < active.length * 3; i++) {
    rows.push({ user: active[i % active.length]!, minutesAgo: i * 7 + (i % 5), type: TYPES[i % TYPES.length]! })
  }
  return rows.map(({ user, minutesAgo, type }, i) => ({
    id: i + 1,
    activityType: type,
    detail: type === 'create_review' ? { date: pop.today, wordCount: 120 + i * 3 } : type === 'complete_todo' ? { actualTime: 25 + i } : type === 'export_data' ? JSON.stringify({ feature: 'imprint', format: 'pdf', scope: 'week', itemCount: 3 }) : {},
    userId: user.id,
    nickname: user.nickname,
    email: user.email,
    avatar: '',
    platform: user.platform.startsWith('desktop') ? 'desktop' : user.platform,
    createdAt: new Date(now - minutesAgo * 60_000).toISOString(),
  }))
}

export function newUsers(pop: SamplePopulation, days: number) {
  return pop.users.filter(u => u.joinedDay < days).sort((a, b) => a.joinedDay - b.joinedDay || b.id - a.id).map(u => ({
    id: u.id, nickname: u.nickname, email: u.email, avatar: '', createdAt: u.joinedAt, activityCount: sumDays(u, u.joinedDay, 0).actions,
  }))
}

export function retention(pop: SamplePopulation) {
  const rate = (after: number) => {
    // Only sign-ups still within the seven days of kept activity detail count as samples.
    const sample = pop.users.filter(u => u.joinedDay >= after && u.joinedDay <= 7)
    const retained = sample.filter(u => activeOn(u, u.joinedDay - after)).length
    return { rate: sample.length ? round1(retained / sample.length * 100) : 0, totalUsers: sample.length, retainedUsers: retained }
  }
  return { nextDay: rate(1), week: rate(7) }
}

function preferenceList(pop: SamplePopulation, pick: (u: SampleUser) => string, labels: Record<string, string>) {
  const counts = new Map<string, number>()
  for (const u of pop.users) if (activeWithin(u, 29)) counts.set(pick(u), (counts.get(pick(u)) ?? 0) + 1)
  return [...counts].map(([value, users]) => ({ preferenceValue: value, preferenceLabel: labels[value] ?? value, currentUsers: users, selectionEvents: users + Math.floor(users / 3) }))
}

export function preferences(pop: SamplePopulation, days: number) {
  return {
    appTheme: preferenceList(pop, u => u.theme, { light: '浅色', dark: '深色', sepia: '护眼', glass: '琉璃', forest: '森林', ocean: '海洋' }),
    appPalette: [] as unknown[],
    kanbanTheme: preferenceList(pop, u => u.kanbanTheme, { classic: '经典', paper: '纸张', mint: '薄荷', night: '夜色', sunset: '日落', mono: '黑白', sakura: '樱花', ink: '水墨' }),
    todoDefaultView: preferenceList(pop, u => u.todoView, { list: '列表', kanban: '看板', quadrant: '四象限' }),
    period: { days },
    collectionNote: '偏好按近30天活跃用户的当前设置统计',
  }
}

const PAGE_SIZE = 10

export function homeCheckins(pop: SamplePopulation, date: string, participantsPage: number, rankPage: number) {
  const back = Math.round((Date.parse(`${pop.today}T00:00:00Z`) - Date.parse(`${date}T00:00:00Z`)) / 86_400_000)
  const participants = pop.users.filter(u => u.checkinDays.includes(back)).map(u => ({
    userId: u.id, nickname: u.nickname, firstSyncAt: `${date}T07:${String(u.id % 60).padStart(2, '0')}:00+08:00`, days: u.checkinDays.length, backfilled: u.id % 11 === 0,
  }))
  const ranking = pop.users.filter(u => u.checkinDays.length > 0).sort((a, b) => b.checkinDays.length - a.checkinDays.length || a.id - b.id)
    .map((u, i) => ({ rank: i + 1, userId: u.id, nickname: u.nickname, days: u.checkinDays.length }))
  const page = <T>(rows: T[], n: number) => ({ rows: rows.slice((n - 1) * PAGE_SIZE, n * PAGE_SIZE), total: rows.length, pageSize: PAGE_SIZE })
  return {
    date,
    summary: {
      selectedUsers: participants.length,
      totalUsers: ranking.length,
      totalDays: ranking.reduce((n, r) => n + r.days, 0),
      active30Users: pop.users.filter(u => u.checkinDays.some(d => d <= 29)).length,
    },
    trend: Array.from({ length: 30 }, (_, i) => 29 - i).map(d => {
      const users = pop.users.filter(u => u.checkinDays.includes(d)).length
      return { day: addDays(pop.today, -d), users, checkins: users }
    }),
    participants: page(participants, participantsPage),
    ranking: page(ranking, rankPage),
  }
}
