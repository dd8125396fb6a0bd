// "Nimbo发现" and the headline, written from the summary on the device (no AI).
import type { AnalyticsSummary } from '../analyticsTypes'
import { changePercent, formatDuration } from '../analyticsFormats'
import { rankedRoots } from './hubLevel'

export interface Finding {
  icon: string
  /** Catalogue markup; every value put in is escaped. */
  html: string
}

const WEEKDAYS = ['周一', '周二', '周三', '周四', '周五', '周六', '周日']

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
        ? { icon: '↑', html: `<b>${tag}</b>比上期多了 ${h}，是这段时间最大的变化。` }
        : { icon: '↓', html: `<b>${tag}</b>比上期少了 ${h}，是这段时间最大的变化。` })
    }
  }
  const hours = summary.hourTotals ?? []
  if (hours.some((m) => m > 0)) {
    const busiest = firstIndexOf(hours, (a, b) => a > b)
    const emptiest = firstIndexOf(hours, (a, b) => a < b, 8, 22)
    found.push({ icon: '⏱', html: `你在 <b>${hourSpan(busiest)} 点</b>最投入，而 <b>${hourSpan(emptiest)} 点</b>几乎是空白。` })
  }
  const days = (summary.weekday ?? []).map((w, i) => ({ i, avg: w.days > 0 ? w.minutes / w.days : 0, has: w.days > 0 }))
  const recorded = days.filter((d) => d.has)
  if (recorded.length >= 5) {
    const hi = recorded.reduce((a, b) => (b.avg > a.avg ? b : a))
    const lo = recorded.reduce((a, b) => (b.avg < a.avg ? b : a))
    found.push({ icon: '◐', html: `<b>${WEEKDAYS[hi.i]}</b>最投入，<b>${WEEKDAYS[lo.i]}</b>最松（日均 ${formatDuration(lo.avg)}）。` })
  }
  if (summary.totals.records > 0 && summary.linkRate < 0.4) {
    found.push({ icon: '⛓', html: `只有 <b>${Math.round(summary.linkRate * 100)}%</b> 的记录关联了待办，关联越多，“计划 vs 实际”越准。` })
  }
  return found
}

export function hubHeadline(summary: AnalyticsSummary, withComparisons: boolean): string {
  const top = rankedRoots(summary.tree)[0]
  const tagText = top ? `${top}（${formatDuration(summary.tree[top]!.minutes)}）` : '—'
  const total = formatDuration(summary.totals.minutes)
  const change = withComparisons ? changePercent(summary.totals.minutes, summary.compareTotals.minutes) : null
  if (change !== null) return `这段时间记录了 ${total}，比上期${change >= 0 ? '多' : '少'} ${Math.abs(change)}% · 花得最多的是 ${tagText}`
  return `这段时间记录了 ${total} · 花得最多的是 ${tagText}`
}
