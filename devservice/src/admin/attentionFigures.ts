// Sign-up pace and AI failures for the console's attention list, read off the sample population;
// the feedback counts come from the real feedback.
import { addDays } from '../zoneTime'
import { type SamplePopulation, sumDays } from './samplePopulation'
import { periodSpan } from './homeFigures'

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

export function attention(pop: SamplePopulation, feedback: { pending: number; processing: number; oldestOpen: string | null }, owner: boolean) {
  return {
    feedback,
    signups: signupPace(pop),
    ...(owner ? { ai: aiDay(pop) } : {}),
  }
}
