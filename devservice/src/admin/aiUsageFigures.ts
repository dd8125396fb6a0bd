// AI calls, tokens and costs for the owner's monitor, one entry per call of the sample population,
// built once per Beijing day.
import { DEFAULT_ZONE, addDays, wallToInstant } from '../zoneTime'
import type { SamplePopulation, SampleUser } from './samplePopulation'

export const AI_FEATURES = [
  'voice_parse', 'daily_summary', 'voice_review', 'analysis_report', 'calendar_comparison', 'health_check',
  'weekly_journal_draft', 'assistant_parse', 'tag_coach', 'summary_pref_preview',
] as const

export interface AiCall {
  id: number
  user: SampleUser
  featureType: string
  tokensUsed: number
  /** Yuan. */
  cost: number
  success: boolean
  /** Days before today (Beijing). */
  day: number
  createdAt: string
}

/** Inclusive range of days before today; `from` is the older end. */
export interface DayRange {
  from: number
  to: number
}

const cache = new WeakMap<SamplePopulation, AiCall[]>()

export function aiCalls(pop: SamplePopulation): AiCall[] {
  const kept = cache.get(pop)
  if (kept) return kept
  const calls: AiCall[] = []
  let n = 0
  for (const user of pop.users) {
    for (const [day, a] of user.days) {
      for (let k = 0; k < a.aiUses; k++) {
        n++
        const featureType = AI_FEATURES[(user.id * 7 + day * 3 + k) % AI_FEATURES.length]!
        const tokensUsed = 300 + ((user.id * 131 + day * 17 + k * 53) % 2400)
        const minute = 8 * 60 + ((user.id * 37 + day * 11 + k * 97) % (14 * 60))
        calls.push({
          id: 0, user, featureType, tokensUsed, day,
          cost: Math.round(tokensUsed * 0.000012 * 10_000) / 10_000,
          success: n % 23 !== 0,
          createdAt: new Date(wallToInstant(addDays(pop.today, -day), DEFAULT_ZONE, minute)).toISOString(),
        })
      }
    }
  }
  calls.sort((a, b) => a.createdAt.localeCompare(b.createdAt))
  calls.forEach((c, i) => { c.id = i + 1 })
  cache.set(pop, calls)
  return calls
}

const money = (n: number) => n.toFixed(4)
const round1 = (n: number) => Math.round(n * 10) / 10

function sums(calls: AiCall[]) {
  const cost = calls.reduce((s, c) => s + c.cost, 0)
  return { calls: calls.length, tokens: calls.reduce((s, c) => s + c.tokensUsed, 0), cost: money(cost) }
}

export function inRange(calls: AiCall[], range: DayRange): AiCall[] {
  return calls.filter(c => c.day <= range.from && c.day >= range.to)
}

export function aiStats(pop: SamplePopulation, period: string, periodLabel: string, range: DayRange) {
  const calls = inRange(aiCalls(pop), range)
  const ok = calls.filter(c => c.success).length
  const users = new Set(calls.map(c => c.user.id)).size
  const total = calls.reduce((s, c) => s + c.cost, 0)
  const byFeature = new Map<string, AiCall[]>()
  for (const c of calls) byFeature.set(c.featureType, [...(byFeature.get(c.featureType) ?? []), c])
  // Days for short periods, months beyond two of them.
  const monthly = range.from - range.to > 62
  const byPeriod = new Map<string, AiCall[]>()
  for (const c of calls) {
    const key = addDays(pop.today, -c.day).slice(0, monthly ? 7 : 10)
    byPeriod.set(key, [...(byPeriod.get(key) ?? []), c])
  }
  const feature = (type: string) => sums(byFeature.get(type) ?? [])
  return {
    period, periodLabel,
    totalCalls: calls.length,
    successCalls: ok,
    failedCalls: calls.length - ok,
    successRate: calls.length ? round1(ok / calls.length * 100) : 0,
    totalTokens: calls.reduce((s, c) => s + c.tokensUsed, 0),
    totalCost: money(total),
    activeUsers: users,
    averageCostPerCall: money(calls.length ? total / calls.length : 0),
    averageCostPerUser: money(users ? total / users : 0),
    features: [...byFeature].map(([featureType, list]) => ({ featureType, ...sums(list), users: new Set(list.map(c => c.user.id)).size }))
      .sort((a, b) => b.calls - a.calls),
    trend: [...byPeriod].sort(([a], [b]) => a.localeCompare(b)).map(([p, list]) => ({ period: p, ...sums(list) })),
    voiceParse: feature('voice_parse'),
    dailySummary: feature('daily_summary'),
    reportAnalysis: feature('analysis_report'),
  }
}

export function aiRanking(pop: SamplePopulation, range: DayRange, limit: number) {
  const byUser = new Map<number, AiCall[]>()
  for (const c of inRange(aiCalls(pop), range)) byUser.set(c.user.id, [...(byUser.get(c.user.id) ?? []), c])
  return [...byUser.values()].map(list => {
    const u = list[0]!.user
    const s = sums(list)
    return { userId: u.id, nickname: u.nickname, email: u.email, avatar: '', ...s, successRate: round1(list.filter(c => c.success).length / list.length * 100) }
  }).sort((a, b) => b.calls - a.calls || a.userId - b.userId).slice(0, limit)
}

export interface UsageFilter {
  featureType?: string
  success?: boolean
}

export function aiUsageList(pop: SamplePopulation, range: DayRange, filter: UsageFilter, page: number, pageSize: number) {
  const all = inRange(aiCalls(pop), range)
    .filter(c => (filter.featureType === undefined || c.featureType === filter.featureType) && (filter.success === undefined || c.success === filter.success))
    .reverse()
  const totalPages = Math.max(1, Math.ceil(all.length / pageSize))
  return {
    list: all.slice((page - 1) * pageSize, page * pageSize).map(c => ({
      id: c.id, user: { nickname: c.user.nickname, email: c.user.email, avatar: '' },
      featureType: c.featureType, tokensUsed: c.tokensUsed, cost: money(c.cost), success: c.success, createdAt: c.createdAt,
    })),
    pagination: { current: page, pageSize, total: all.length, totalPages },
  }
}
