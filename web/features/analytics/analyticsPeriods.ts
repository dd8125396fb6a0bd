// The analytics periods and the windows they load, cut on the user's calendar (never the device clock).
import { addDays } from '@/core/time/calendarMath'
import { DAY_MS, formatDate, parseDate } from '@/core/time/wallClock'
import { resolveWallTime, zoneWallMs } from '@/core/time/zoneClock'
import { catalogueLabels } from '@/core/i18n/catalogueLabels'
import './analyticsTexts'

export const PERIOD_IDS = [
  'today', 'yesterday', 'week', 'lastWeek', 'month', 'lastMonth',
  'quarter', 'lastQuarter', 'year', 'lastYear', 'all', 'customRange',
] as const
export type PeriodId = (typeof PERIOD_IDS)[number]

/** Each period's name, in the current locale whenever it is read. */
export const PERIOD_LABELS = catalogueLabels('analytics.periods', PERIOD_IDS)

export const ALL_START = '2015-01-01'

export const isPeriodId = (value: unknown): value is PeriodId => (PERIOD_IDS as readonly unknown[]).includes(value)

/** First and last day, "YYYY-MM-DD", both inclusive. */
export interface DaySpan {
  first: string
  last: string
}

/** The user's calendar date of an instant. */
export function dateInZone(ms: number, zone: string): string {
  return formatDate(zoneWallMs(ms, zone))
}

const ymd = (date: string) => date.split('-').map(Number) as [number, number, number]
const dateOf = (y: number, m: number, d: number) => {
  // Month overflow carries into the year; day 0 is the previous month's last day.
  const wall = Date.UTC(y, m - 1, d)
  return formatDate(wall)
}

function mondayOf(date: string): string {
  const weekday = new Date(parseDate(date)).getUTCDay()
  return addDays(date, -((weekday + 6) % 7))
}

function quarterStart(date: string): string {
  const [y, m] = ymd(date)
  return dateOf(y, Math.floor((m - 1) / 3) * 3 + 1, 1)
}

/** The period's days; null for a custom period without a usable start and end. */
export function periodSpan(period: PeriodId, today: string, custom?: { start?: string; end?: string }): DaySpan | null {
  const [y, m] = ymd(today)
  switch (period) {
    case 'today': return { first: today, last: today }
    case 'yesterday': { const d = addDays(today, -1); return { first: d, last: d } }
    case 'week': return { first: mondayOf(today), last: today }
    case 'lastWeek': { const monday = mondayOf(today); return { first: addDays(monday, -7), last: addDays(monday, -1) } }
    case 'month': return { first: dateOf(y, m, 1), last: today }
    case 'lastMonth': return { first: dateOf(y, m - 1, 1), last: dateOf(y, m, 0) }
    case 'quarter': return { first: quarterStart(today), last: today }
    case 'lastQuarter': {
      const start = quarterStart(today)
      return { first: quarterStart(addDays(start, -1)), last: addDays(start, -1) }
    }
    case 'year': return { first: `${y}-01-01`, last: today }
    case 'lastYear': return { first: `${y - 1}-01-01`, last: `${y - 1}-12-31` }
    case 'all': return { first: ALL_START, last: today }
    case 'customRange': {
      const { start, end } = custom ?? {}
      return start && end && customRangeProblem(start, end, today) === null ? { first: start, last: end } : null
    }
  }
}

/** Why a custom range cannot be confirmed, or null when it can. */
export function customRangeProblem(start: string, end: string, today: string): string | null {
  if (Number.isNaN(parseDate(start)) || Number.isNaN(parseDate(end))) return '请选择开始和结束日期'
  if (start > end) return '开始日期不能晚于结束日期'
  if (end > today) return '结束日期不能晚于今天'
  return null
}

/** Number of days in a span, both ends counted. */
export function spanDays(span: DaySpan): number {
  return Math.round((parseDate(span.last) - parseDate(span.first)) / DAY_MS) + 1
}

/** The instant a user's day begins. */
export function dayStartMs(date: string, zone: string): number {
  return resolveWallTime(parseDate(date), zone)
}

/** An instant window: from the first moment to the last millisecond. */
export interface LoadWindow {
  startIso: string
  endIso: string
}

function windowOf(firstDay: string, dayAfterLast: string, zone: string): LoadWindow {
  return {
    startIso: new Date(dayStartMs(firstDay, zone)).toISOString(),
    endIso: new Date(dayStartMs(dayAfterLast, zone) - 1).toISOString(),
  }
}

export type PeriodLoad =
  | { kind: 'none' }
  | { kind: 'range'; window: LoadWindow }
  | { kind: 'years'; year: number }

const RECENT_DAYS = 60

/**
 * What the device-side panels need loaded for a period. The recent window reaches back 60 days but
 * always to the period's first day (last month on 31 August starts on 1 July, 61 days back).
 */
export function periodLoad(period: PeriodId, today: string, zone: string, custom?: { start?: string; end?: string }): PeriodLoad {
  const span = periodSpan(period, today, custom)
  if (!span) return { kind: 'none' }
  const [year] = ymd(today)
  switch (period) {
    case 'today': return { kind: 'none' }
    case 'yesterday': case 'week': case 'lastWeek': case 'month': case 'lastMonth': {
      const back = addDays(today, -RECENT_DAYS)
      return { kind: 'range', window: windowOf(span.first < back ? span.first : back, addDays(today, 1), zone) }
    }
    case 'quarter': case 'lastQuarter': case 'customRange':
      return { kind: 'range', window: windowOf(span.first, addDays(span.last, 1), zone) }
    case 'year': case 'all': return { kind: 'years', year }
    case 'lastYear': return { kind: 'years', year: year - 1 }
  }
}

/** Whether an instant falls on one of the span's days in the zone. */
export function withinSpan(ms: number, span: DaySpan, zone: string): boolean {
  if (!Number.isFinite(ms)) return false
  const date = dateInZone(ms, zone)
  return date >= span.first && date <= span.last
}
