// The rhythm tab's figures from the summary.
import type { AnalyticsSummary } from '../analyticsTypes'

export const WEEKDAY_NAMES = ['周一', '周二', '周三', '周四', '周五', '周六', '周日']

export interface HourNote { hour: number; perDay: number }

/** The three hours with the most minutes (only hours with minutes). */
export function peakHours(hours: readonly number[], days: number): HourNote[] {
  return hours.map((m, hour) => ({ hour, m })).filter((h) => h.m > 0)
    .sort((a, b) => b.m - a.m || a.hour - b.hour).slice(0, 3)
    .map((h) => ({ hour: h.hour, perDay: h.m / Math.max(1, days) }))
}

/** The three hours between 7 and 23 with the fewest minutes. */
export function blankHours(hours: readonly number[], days: number): HourNote[] {
  return hours.map((m, hour) => ({ hour, m })).filter((h) => h.hour >= 7 && h.hour < 23)
    .sort((a, b) => a.m - b.m || a.hour - b.hour).slice(0, 3)
    .map((h) => ({ hour: h.hour, perDay: h.m / Math.max(1, days) }))
}

export const perDay = (w: { minutes: number; days: number }) => (w.days > 0 ? w.minutes / w.days : 0)

export function workdayWeekend(weekday: AnalyticsSummary['weekday']): { workday: number; weekend: number } {
  const avg = (list: AnalyticsSummary['weekday']) => {
    const days = list.reduce((s, w) => s + w.days, 0)
    return days > 0 ? list.reduce((s, w) => s + w.minutes, 0) / days : 0
  }
  return { workday: avg(weekday.slice(0, 5)), weekend: avg(weekday.slice(5, 7)) }
}

/** Bar widths of a pair, each at least 22 % of the pair. */
export function pairWidths(a: number, b: number): [number, number] {
  const top = Math.max(a, b)
  if (top <= 0) return [22, 22]
  return [Math.max(22, (a / top) * 100), Math.max(22, (b / top) * 100)]
}

export const SEGMENTS = [
  { name: '早上', from: 6, to: 12 }, { name: '下午', from: 12, to: 18 },
  { name: '晚上', from: 18, to: 24 }, { name: '深夜', from: 0, to: 6 },
]

export function daySegments(hours: readonly number[]): { name: string; percent: number }[] {
  const sums = SEGMENTS.map((s) => hours.slice(s.from, s.to).reduce((a, b) => a + b, 0))
  const total = sums.reduce((a, b) => a + b, 0)
  return SEGMENTS.map((s, i) => ({ name: s.name, percent: total > 0 ? Math.round((sums[i]! / total) * 100) : 0 }))
}

export const cellOpacity = (v: number, max: number, base: number, empty: number) =>
  v > 0 && max > 0 ? base + (v / max) * (1 - base) : empty
