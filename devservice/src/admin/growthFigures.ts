// Conversion, funnel, cohorts, cities and the admins' audit, read off the sample population.
import type { User } from '../model'
import { addDays } from '../zoneTime'
import type { AdminAuditEntry } from './adminAccounts'
import { type SamplePopulation, type SampleUser, activeWithin, sumDays } from './samplePopulation'

const UNLINKED = 'App / 小程序 / 未关联'

function activated(u: SampleUser): boolean {
  return sumDays(u, u.joinedDay, 0).records > 0
}

/** Recorded in days 8 to 14 after joining. */
function week2(u: SampleUser): boolean {
  return activeWithin(u, u.joinedDay - 7, u.joinedDay - 13) && sumDays(u, u.joinedDay - 7, u.joinedDay - 13).records > 0
}

function funnelOf(pop: SamplePopulation, days: number) {
  const joined = pop.users.filter(u => u.joinedDay < days)
  const web = joined.filter(u => u.source !== UNLINKED).length
  const matured = joined.filter(u => u.joinedDay >= 14)
  const bySource = new Map<string, { signups: number; activated: number }>()
  for (const u of joined) {
    const row = bySource.get(u.source) ?? { signups: 0, activated: 0 }
    row.signups++
    if (activated(u)) row.activated++
    bySource.set(u.source, row)
  }
  return {
    landingVisitors: web * 9 + days * 4,
    ctaVisitors: web * 2 + Math.floor(days / 3),
    signups: joined.length,
    activated: joined.filter(activated).length,
    matured: matured.length,
    week2: matured.filter(week2).length,
    sources: [...bySource].map(([source, r]) => ({ source, ...r })).sort((a, b) => b.signups - a.signups),
  }
}

export function commercialSummary(pop: SamplePopulation, days: number, generatedAt: string) {
  const { sources, ...growth } = funnelOf(pop, days)
  return { days, generatedAt, growth: { ...growth, sourceLimit: 15, sources: sources.slice(0, 15) } }
}

function mondayOf(date: string): string {
  const weekday = (new Date(`${date}T00:00:00Z`).getUTCDay() + 6) % 7
  return addDays(date, -weekday)
}

export function growthFunnel(pop: SamplePopulation, days: number) {
  const cohorts = new Map<string, SampleUser[]>()
  for (const u of pop.users.filter(x => x.joinedDay < days)) {
    const week = mondayOf(addDays(pop.today, -u.joinedDay))
    cohorts.set(week, [...(cohorts.get(week) ?? []), u])
  }
  const rows = [...cohorts].sort(([a], [b]) => b.localeCompare(a)).map(([week, users]) => {
    const age = Math.min(...users.map(u => u.joinedDay))
    return {
      week,
      n: users.length,
      activated: users.filter(activated).length,
      // A cohort's week result exists once its youngest member is old enough.
      w2: age >= 14 ? users.filter(week2).length : null,
      w5: age >= 35 ? users.filter(u => sumDays(u, u.joinedDay - 28, u.joinedDay - 34).records > 0).length : null,
    }
  })
  return { days, ...funnelOf(pop, days), cohorts: rows }
}

export const CITIES: [string, number, number][] = [
  ['上海', 121.47, 31.23], ['北京', 116.41, 39.9], ['深圳', 114.06, 22.54], ['杭州', 120.16, 30.27], ['广州', 113.26, 23.13],
  ['成都', 104.07, 30.57], ['南京', 118.8, 32.06], ['武汉', 114.31, 30.59], ['西安', 108.94, 34.34], ['苏州', 120.58, 31.3],
  ['重庆', 106.55, 29.56], ['长沙', 112.94, 28.23], ['天津', 117.2, 39.08], ['厦门', 118.09, 24.48], ['青岛', 120.38, 36.07],
  ['合肥', 117.23, 31.82], ['郑州', 113.63, 34.75], ['昆明', 102.83, 24.88], ['沈阳', 123.43, 41.8], ['大连', 121.61, 38.91],
  ['哈尔滨', 126.53, 45.8], ['乌鲁木齐', 87.62, 43.83], ['拉萨', 91.13, 29.65], ['东京', 139.69, 35.69],
]

export function locationDistribution(pop: SamplePopulation, month: string | undefined, now: number) {
  const inMonth = (u: SampleUser) => {
    if (!month) return true
    return [...u.days.keys()].some(d => addDays(pop.today, -d).startsWith(month))
  }
  const located = pop.users.filter(u => u.locationEnabled && inMonth(u))
  const byCity = new Map<number, SampleUser[]>()
  for (const u of located) byCity.set(u.city, [...(byCity.get(u.city) ?? []), u])
  const cities = [...byCity].map(([index, users]) => {
    const [city, longitude, latitude] = CITIES[index]!
    const sums = users.map(u => sumDays(u, Infinity, 0))
    const last = Math.min(...users.map(u => Math.min(...u.days.keys())))
    return {
      city, longitude, latitude,
      users: users.length,
      locationEvents: sums.reduce((n, s) => n + s.records + s.reviews, 0),
      records: sums.reduce((n, s) => n + s.records, 0),
      reviews: sums.reduce((n, s) => n + s.reviews, 0),
      totalMinutes: sums.reduce((n, s) => n + s.minutes, 0),
      lastSeenAt: Number.isFinite(last) ? new Date(now - last * 86_400_000).toISOString() : null,
    }
  }).sort((a, b) => b.users - a.users || a.city.localeCompare(b.city))
  const enabled = pop.users.filter(u => u.locationEnabled).length
  return {
    periodLabel: month ? `${month.slice(0, 4)}年${Number(month.slice(5, 7))}月` : '全部历史',
    summary: {
      locatedUsers: located.length,
      coverageRate: pop.users.length ? Math.round(located.length / pop.users.length * 1000) / 10 : 0,
      locationEnabledUsers: enabled,
      cities: cities.length,
      locationEvents: cities.reduce((n, c) => n + c.locationEvents, 0),
    },
    cities,
  }
}

/** A plain drawn base map: a graticule over a soft land tint, our own. */
export function baseMapSvg(): string {
  const lines: string[] = []
  for (let x = 0; x <= 1024; x += 64) lines.push(`<line x1="${x}" y1="0" x2="${x}" y2="640" stroke="#dfe6f2" stroke-width="1"/>`)
  for (let y = 0; y <= 640; y += 64) lines.push(`<line x1="0" y1="${y}" x2="1024" y2="${y}" stroke="#dfe6f2" stroke-width="1"/>`)
  return `<svg xmlns="http://www.w3.org/2000/svg" width="1024" height="640" viewBox="0 0 1024 640">`
    + `<rect width="1024" height="640" fill="#f4f7fb"/>`
    + `<ellipse cx="560" cy="300" rx="360" ry="230" fill="#e6edf7"/>${lines.join('')}</svg>`
}

export function partnerMonitor(admins: User[], audit: AdminAuditEntry[], now: number, ownerId: number | undefined) {
  const since30 = now - 30 * 86_400_000
  const partners = admins.filter(a => a.id !== ownerId).map(a => {
    const mine = audit.filter(e => e.userId === a.id)
    const logins = mine.filter(e => e.eventType === 'login')
    const accesses = mine.filter(e => e.eventType === 'access')
    const resources = new Map<string, { accessCount: number; lastAccessAt: string }>()
    for (const e of accesses) {
      const row = resources.get(e.resource) ?? { accessCount: 0, lastAccessAt: e.at }
      row.accessCount++
      if (e.at > row.lastAccessAt) row.lastAccessAt = e.at
      resources.set(e.resource, row)
    }
    return {
      userId: a.id, userName: a.nickname, email: a.email, nickname: a.nickname, avatar: '', role: a.role,
      loginCount: logins.length, lastAdminLoginAt: logins.at(-1)?.at ?? null,
      accessCount: accesses.length, lastAdminAccessAt: accesses.at(-1)?.at ?? null,
      monitoredResources: [...resources].map(([resource, r]) => ({ resource, ...r })).sort((x, y) => y.accessCount - x.accessCount),
    }
  })
  const names = new Map(admins.map(a => [a.id, a.nickname]))
  const recent = audit.filter(e => e.userId !== ownerId).slice(-30).reverse()
  return {
    generatedAt: new Date(now).toISOString(),
    summary: {
      partnerAdmins: partners.length,
      loggedInPartners: partners.filter(p => p.loginCount > 0).length,
      activePartners30d: partners.filter(p => audit.some(e => e.userId === p.userId && Date.parse(e.at) >= since30)).length,
      totalAdminAccesses: partners.reduce((n, p) => n + p.accessCount, 0),
      totalAdminLogins: partners.reduce((n, p) => n + p.loginCount, 0),
    },
    partners,
    recentActivity: recent.map((e, i) => ({ id: i + 1, userName: names.get(e.userId) ?? '', eventType: e.eventType === 'login' ? 'admin_login' : 'admin_access', resource: e.resource, occurredAt: e.at })),
  }
}
