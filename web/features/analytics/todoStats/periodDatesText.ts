// The dates of a period as the statistics header writes them, in the interface locale.
import '../analyticsTexts'
import { appI18n } from '@/core/i18n/appI18n'
import type { DaySpan, PeriodId } from '../analyticsPeriods'

const at = (date: string) => new Date(`${date}T12:00:00Z`)
const fmt = (date: string, options: Intl.DateTimeFormatOptions, locale: string) => at(date).toLocaleDateString(locale, { timeZone: 'UTC', ...options })

export function periodDatesText(period: PeriodId, span: DaySpan | null, locale = 'zh-CN', cached?: { first: string; last: string } | null): string {
  if (period === 'all') {
    if (!cached) return appI18n.global.t('analytics.todo.dates.all')
    const month = (iso: string) => fmt(`${iso.slice(0, 7)}-01`, { year: 'numeric', month: 'long' }, locale)
    return `${month(cached.first)} - ${month(cached.last)}`
  }
  if (!span) return ''
  switch (period) {
    case 'today': case 'yesterday': return fmt(span.first, { year: 'numeric', month: 'long', day: 'numeric', weekday: 'long' }, locale)
    case 'week': case 'lastWeek': return `${fmt(span.first, { month: 'short', day: 'numeric' }, locale)} - ${fmt(span.last, { month: 'short', day: 'numeric' }, locale)}`
    case 'month': case 'lastMonth': return fmt(span.first, { year: 'numeric', month: 'long' }, locale)
    case 'quarter': case 'lastQuarter': return `${fmt(span.first, { month: 'short' }, locale)} - ${fmt(span.last, { month: 'short' }, locale)}`
    case 'year': case 'lastYear': return fmt(span.first, { year: 'numeric' }, locale)
    default: return appI18n.global.t('analytics.todo.dates.custom', { start: span.first, end: span.last })
  }
}
