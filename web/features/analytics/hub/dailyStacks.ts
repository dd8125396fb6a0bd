// "每天的时间": the last 62 days stacked by the period's six largest root tags and a grey rest.
import type { AnalyticsSummary } from '../analyticsTypes'
import { rankedRoots } from './hubLevel'

export const DAILY_DAYS = 62
export const STACK_TAGS = 6
export const REST = '其他'

export interface DayStack {
  date: string
  total: number
  parts: { tag: string; minutes: number }[]
}

export function dailyStacks(summary: AnalyticsSummary): { tags: string[]; days: DayStack[]; scale: number; previousAverage: number } {
  const tags = rankedRoots(summary.tree).slice(0, STACK_TAGS)
  const days = summary.daily.slice(-DAILY_DAYS).map((d) => {
    const parts = tags.map((tag) => ({ tag, minutes: d.byPrimary[tag] ?? 0 }))
    const rest = d.minutes - parts.reduce((s, p) => s + p.minutes, 0)
    if (rest > 0) parts.push({ tag: REST, minutes: rest })
    return { date: d.date, total: d.minutes, parts: parts.filter((p) => p.minutes > 0) }
  })
  const previousAverage = summary.compareTotals.minutes / Math.max(1, summary.range.days)
  const scale = Math.max(60, previousAverage, ...days.map((d) => d.total))
  return { tags, days, scale, previousAverage }
}
