// The stored operating review: one summary per Beijing statistics day, made at 03:00 the next
// morning, numbers only. Read off the sample population, so it agrees with the other figures.
import { DEFAULT_ZONE, addDays, dateInZone, wallToInstant } from '../zoneTime'
import type { SamplePopulation, SampleUser } from './samplePopulation'

export const REVIEW_RANGES: ReadonlySet<number> = new Set([30, 60, 90])
/** How far back stored summaries reach. */
const KEPT_DAYS = 365
/** The first day the newer signals (first-week steps, feedback topics) were reported. */
const SIGNALS_AGE = 120

export interface ReviewCohort {
  signups: number
  firstRecord: number
  activationEligible: number
  activationDay3: number
  week2Eligible: number
  week2: number
}

export interface ReviewPeriod {
  start: string
  end: string
  cohort: ReviewCohort
  feedback: { category: string; count: number }[]
}

export interface BusinessReview {
  snapshotId: number
  snapshotDate: string
  days: number
  generatedAt: string
  current: ReviewPeriod
  previous: ReviewPeriod
  coverage: { newSignalsSince: string; notes: string[] }
}

const daysBetween = (from: string, to: string) => Math.round((Date.parse(`${to}T00:00:00Z`) - Date.parse(`${from}T00:00:00Z`)) / 86_400_000)

/** The newest summarised statistics day at `now`: yesterday once 03:00 Beijing has passed. */
export function latestSnapshotDate(now: number): string {
  const today = dateInZone(now, DEFAULT_ZONE)
  const ready = now >= wallToInstant(today, DEFAULT_ZONE, 3 * 60)
  return addDays(today, ready ? -1 : -2)
}

export function snapshotIdOf(date: string): number {
  return Number(date.replaceAll('-', ''))
}

export function snapshotDateOf(id: number): string | null {
  const text = String(id)
  return /^\d{8}$/.test(text) ? `${text.slice(0, 4)}-${text.slice(4, 6)}-${text.slice(6)}` : null
}

/** Whether a summary exists for that day. */
export function isSummarised(date: string, now: number): boolean {
  const latest = latestSnapshotDate(now)
  return date <= latest && daysBetween(date, latest) < KEPT_DAYS
}

const recorded = (u: SampleUser, fromAgo: number, toAgo: number) => {
  let days = 0
  for (const [day, a] of u.days) if (day <= fromAgo && day >= toAgo && a.records > 0) days++
  return days
}

/** Users who joined in the period `ago`..`ago + days - 1` days before today, seen as of `asOf` days ago. */
function periodOf(pop: SamplePopulation, ago: number, days: number): ReviewPeriod {
  const joined = pop.users.filter(u => u.joinedDay >= ago && u.joinedDay < ago + days)
  const age = (u: SampleUser) => u.joinedDay - ago
  const eligible7 = joined.filter(u => age(u) >= 7)
  const eligible14 = joined.filter(u => age(u) >= 14)
  const signups = joined.length
  return {
    start: addDays(pop.today, -(ago + days - 1)),
    end: addDays(pop.today, -ago),
    cohort: {
      signups,
      firstRecord: joined.filter(u => recorded(u, u.joinedDay, ago) > 0).length,
      activationEligible: eligible7.length,
      activationDay3: eligible7.filter(u => recorded(u, u.joinedDay, u.joinedDay - 6) >= 3).length,
      week2Eligible: eligible14.length,
      week2: eligible14.filter(u => recorded(u, u.joinedDay - 7, u.joinedDay - 13) > 0).length,
    },
    // Counts only, as the keyword classifier stores them.
    feedback: [
      { category: 'suggestion', count: Math.round(signups * 0.12) },
      { category: 'bug', count: Math.round(signups * 0.07) },
      { category: 'other', count: Math.round(signups * 0.03) },
    ],
  }
}

export function businessReview(pop: SamplePopulation, snapshotDate: string, days: number): BusinessReview {
  const ago = daysBetween(snapshotDate, pop.today)
  const current = periodOf(pop, ago, days)
  const previous = periodOf(pop, ago + days, days)
  const newSignalsSince = addDays(pop.today, -SIGNALS_AGE)
  const notes = [
    '注册与记录来自服务端事件，不含未登录访客。',
    '反馈主题由关键词自动归类，只存分类计数。',
  ]
  if (previous.start < newSignalsSince) notes.push(`${newSignalsSince} 之前的首周与反馈信号未采集，上期对比可能偏低。`)
  return {
    snapshotId: snapshotIdOf(snapshotDate),
    snapshotDate,
    days,
    generatedAt: new Date(wallToInstant(addDays(snapshotDate, 1), DEFAULT_ZONE, 3 * 60)).toISOString(),
    current,
    previous,
    coverage: { newSignalsSince, notes },
  }
}
