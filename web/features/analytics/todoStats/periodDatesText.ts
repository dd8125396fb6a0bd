// The dates of a period as the statistics header writes them, in the interface locale.
import type { DaySpan, PeriodId } from '../analyticsPeriods'

const at = (date: string) => new Date(`${date}T12:00:00Z`)
const fmt = (date: string, options: Intl.DateTimeFormatOptions, locale: string) => at(date).toLocaleDateString(locale, { timeZone: 'UTC', ...options })

export function periodDatesText(period: PeriodId, span: DaySpan | null, locale = 'zh-CN', cached?: { first: string; last: string } | null): string {
  if (period === 'all') {
    if (!cached) return '全部数据'
    const [a, b] = [cached.first.slice(0, 7).split('-'), cached.last.slice(0, 7).split('-')]
    return `${a[0]}年${Number(a[1])}月 - ${b[0]}年${Number(b[1])}月`
  }
  if (!span) return ''
  switch (period) {
    case 'today': case 'yesterday': return fmt(span.first, { year: 'numeric', month: 'long', day: 'numeric', weekday: 'long' }, locale)
    case 'week': case 'lastWeek': return `${fmt(span.first, { month: 'short', day: 'numeric' }, locale)} - ${fmt(span.last, { month: 'short', day: 'numeric' }, locale)}`
    case 'month': case 'lastMonth': return fmt(span.first, { year: 'numeric', month: 'long' }, locale)
    case 'quarter': case 'lastQuarter': return `${fmt(span.first, { month: 'short' }, locale)} - ${fmt(span.last, { month: 'short' }, locale)}`
    case 'year': case 'lastYear': return `${span.first.slice(0, 4)}年`
    default: return `${span.first} 至 ${span.last}`
  }
}
