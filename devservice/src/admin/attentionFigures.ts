// Feedback counts, sign-up pace and AI failures for the console's attention list and badges,
// read off the sample population.
import { addDays } from '../zoneTime'
import { type SamplePopulation, sumDays } from './samplePopulation'
import { periodSpan } from './homeFigures'

type FeedbackStatus = 'pending' | 'processing' | 'resolved' | 'closed'
const STATUS_CYCLE: FeedbackStatus[] = ['pending', 'processing', 'resolved', 'resolved', 'closed', 'resolved', 'processing']

/** Every ninth sample user left one piece of feedback, a few days after joining. */
export function sampleFeedback(pop: SamplePopulation, now: number) {
  return pop.users.filter(u => u.id % 9 === 0).map((u, i) => {
    const day = Math.max(0, u.joinedDay - 3 - (i % 5))
    const status = STATUS_CYCLE[i % STATUS_CYCLE.length]!
    return { userId: u.id, status, day, createdAt: new Date(now - day * 86_400_000).toISOString(), read: status !== 'pending' || i % 2 === 1, replied: status !== 'pending' }
  })
}

export function feedbackStats(pop: SamplePopulation, now: number) {
  const items = sampleFeedback(pop, now)
  const count = (s: FeedbackStatus) => items.filter(f => f.status === s).length
  return {
    total: items.length,
    pending: count('pending'),
    processing: count('processing'),
    resolved: count('resolved'),
    closed: count('closed'),
    recentWeek: items.filter(f => f.day <= 6).length,
    replied: items.filter(f => f.replied).length,
    unreplied: items.filter(f => !f.replied).length,
    unread: items.filter(f => !f.read).length,
  }
}

const AI_FEATURES: [string, number, number][] = [
  // type, share of calls, failures per hundred calls
  ['assistant_parse', 0.34, 1], ['voice_parse', 0.22, 6], ['daily_summary', 0.18, 12], ['tag_coach', 0.1, 0],
  ['weekly_journal_draft', 0.08, 0], ['calendar_comparison', 0.05, 0], ['health_check', 0.03, 0],
]

/** AI use of the last 24 hours: today's and yesterday's sample AI uses, split over the features. */
export function aiDay(pop: SamplePopulation) {
  const calls = pop.users.reduce((n, u) => n + sumDays(u, 1, 0).aiUses, 0)
  const features24h = AI_FEATURES.map(([featureType, share, perHundred]) => {
    const featureCalls = Math.round(calls * share)
    return { featureType, calls: featureCalls, failed: Math.floor(featureCalls * perHundred / 100) }
  })
  const calls24h = features24h.reduce((n, f) => n + f.calls, 0)
  const failed24h = features24h.reduce((n, f) => n + f.failed, 0)
  const monthDays = periodSpan(pop.today, 'month')
  const monthCalls = pop.users.reduce((n, u) => n + sumDays(u, monthDays, 0).aiUses, 0)
  const lastMonthStart = Number(pop.today.slice(8, 10)) - 1
  const lastMonthLength = Number(addDays(pop.today.slice(0, 8) + '01', -1).slice(8, 10))
  const lastMonthCalls = pop.users.reduce((n, u) => n + sumDays(u, lastMonthStart + lastMonthLength, lastMonthStart + 1).aiUses, 0)
  return { features24h, calls24h, failed24h, monthCost: monthCalls * 0.0213, lastMonthCost: lastMonthCalls * 0.0213 }
}

export function signupPace(pop: SamplePopulation) {
  const dayOfMonth = Number(pop.today.slice(8, 10))
  const lastMonthLength = Number(addDays(pop.today.slice(0, 8) + '01', -1).slice(8, 10))
  const sameDay = Math.min(dayOfMonth, lastMonthLength)
  const thisMonth = pop.users.filter(u => u.joinedDay < dayOfMonth).length
  // Last month from its 1st to the same day of the month.
  const lastMonthSameDay = pop.users.filter(u => {
    const back = u.joinedDay - (dayOfMonth - 1)
    return back >= 1 && back <= lastMonthLength && lastMonthLength - back + 1 <= sameDay
  }).length
  return { thisMonth, lastMonthSameDay }
}

export function attention(pop: SamplePopulation, now: number, owner: boolean) {
  const open = sampleFeedback(pop, now).filter(f => f.status === 'pending' || f.status === 'processing')
  const stats = feedbackStats(pop, now)
  const oldest = open.reduce<string | null>((min, f) => (min === null || f.createdAt < min ? f.createdAt : min), null)
  return {
    feedback: { pending: stats.pending, processing: stats.processing, oldestOpen: oldest },
    signups: signupPace(pop),
    ...(owner ? { ai: aiDay(pop) } : {}),
  }
}
