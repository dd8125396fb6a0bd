// "Nimbo发现" and the headline, written from the summary on the device (no AI).
import '../analyticsTexts'
import { appI18n } from '@/core/i18n/appI18n'
import type { AnalyticsSummary } from '../analyticsTypes'
import { changePercent, formatDuration } from '../analyticsFormats'
import { rankedRoots } from './hubLevel'
import { weekdayName } from './rhythm'

export interface Finding {
  icon: string
  /** Catalogue markup; every value put in is escaped. */
  html: string
}

const say = (key: string, values: Record<string, unknown> = {}) => appI18n.global.t(`analytics1014.${key}`, values)

export function escapeHtml(text: string): string {
  return text.replace(/[&<>"']/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;', "'": '&#39;' })[c]!)
}

const hourSpan = (h: number) => `${h}–${h + 1}`

function firstIndexOf(values: readonly number[], pick: (a: number, b: number) => boolean, from = 0, to = values.length - 1): number {
  let best = from
  for (let i = from + 1; i <= to; i++) if (pick(values[i]!, values[best]!)) best = i
  return best
}

export function biggestChange(summary: AnalyticsSummary): { tag: string; delta: number } | null {
  const names = new Set([...Object.keys(summary.tree), ...Object.keys(summary.comparePrimary ?? {})])
  let best: { tag: string; delta: number } | null = null
  for (const tag of names) {
    const delta = (summary.tree[tag]?.minutes ?? 0) - (summary.comparePrimary?.[tag] ?? 0)
    if (!best || Math.abs(delta) > Math.abs(best.delta)) best = { tag, delta }
  }
  return best
}

export function hubFindings(summary: AnalyticsSummary, withComparisons: boolean): Finding[] {
  if (!(summary.totals.minutes > 0)) return []
  const found: Finding[] = []
  if (withComparisons) {
    const change = biggestChange(summary)
    if (change && Math.abs(change.delta) >= 60) {
      const tag = escapeHtml(change.tag)
      const h = formatDuration(Math.abs(change.delta))
      found.push(change.delta > 0
        ? { icon: '↑', html: say('findings.more', { tag, duration: h }) }
        : { icon: '↓', html: say('findings.less', { tag, duration: h }) })
    }
  }
  const hours = summary.hourTotals ?? []
  if (hours.some((m) => m > 0)) {
    const busiest = firstIndexOf(hours, (a, b) => a > b)
    const emptiest = firstIndexOf(hours, (a, b) => a < b, 8, 22)
    found.push({ icon: '⏱', html: say('findings.hours', { busiest: hourSpan(busiest), emptiest: hourSpan(emptiest) }) })
  }
  const days = (summary.weekday ?? []).map((w, i) => ({ i, avg: w.days > 0 ? w.minutes / w.days : 0, has: w.days > 0 }))
  const recorded = days.filter((d) => d.has)
  if (recorded.length >= 5) {
    const hi = recorded.reduce((a, b) => (b.avg > a.avg ? b : a))
    const lo = recorded.reduce((a, b) => (b.avg < a.avg ? b : a))
    found.push({ icon: '◐', html: say('findings.weekdays', { busiest: weekdayName(hi.i), quietest: weekdayName(lo.i), duration: formatDuration(lo.avg) }) })
  }
  if (summary.totals.records > 0 && summary.linkRate < 0.4) {
    found.push({ icon: '⛓', html: say('findings.links', { percent: Math.round(summary.linkRate * 100) }) })
  }
  return found
}

export function hubHeadline(summary: AnalyticsSummary, withComparisons: boolean): string {
  const top = rankedRoots(summary.tree)[0]
  const tagText = top ? say('headline.tag', { tag: top, duration: formatDuration(summary.tree[top]!.minutes) }) : '—'
  const total = formatDuration(summary.totals.minutes)
  const change = withComparisons ? changePercent(summary.totals.minutes, summary.compareTotals.minutes) : null
  if (change !== null) return say(change >= 0 ? 'headline.more' : 'headline.less', { total, percent: Math.abs(change), tag: tagText })
  return say('headline.plain', { total, tag: tagText })
}
