// The rhythm tab's figures from the summary.
import '../analyticsTexts'
import { catalogueLabels } from '@/core/i18n/catalogueLabels'
import type { AnalyticsSummary } from '../analyticsTypes'

const WEEKDAYS = ['mon', 'tue', 'wed', 'thu', 'fri', 'sat', 'sun'] as const
const weekdayNames = catalogueLabels('analytics1014.weekdays', WEEKDAYS)
const segmentNames = catalogueLabels('analytics1014.rhythm.segments', ['morning', 'afternoon', 'evening', 'night'] as const)

/** A weekday's name, Monday first (0). */
export const weekdayName = (index: number): string => weekdayNames[WEEKDAYS[index]!]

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
  { id: 'morning', from: 6, to: 12 }, { id: 'afternoon', from: 12, to: 18 },
  { id: 'evening', from: 18, to: 24 }, { id: 'night', from: 0, to: 6 },
] as const

export function daySegments(hours: readonly number[]): { name: string; percent: number }[] {
  const sums = SEGMENTS.map((s) => hours.slice(s.from, s.to).reduce((a, b) => a + b, 0))
  const total = sums.reduce((a, b) => a + b, 0)
  return SEGMENTS.map((s, i) => ({ name: segmentNames[s.id], percent: total > 0 ? Math.round((sums[i]! / total) * 100) : 0 }))
}

export const cellOpacity = (v: number, max: number, base: number, empty: number) =>
  v > 0 && max > 0 ? base + (v / max) * (1 - base) : empty
