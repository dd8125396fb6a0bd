// The list and search periods as date bounds on the user's calendar ("YYYY-MM-DD").
import { addDays } from '@/core/time/calendarMath'
import { mondayOf, monthStart, shiftMonth, isoDate } from './timelineDates'
import { daysInMonth } from '@/core/time/wallClock'

export type ListPeriod = 'today' | 'yesterday' | '3days' | 'week' | 'month' | 'lastMonth' | 'year' | 'lastYear' | 'all'
export type SearchPeriod = 'today' | '3days' | 'week' | 'month' | 'year' | 'lastYear' | 'all' | 'custom'

export const LIST_PERIODS: readonly ListPeriod[] = ['today', '3days', 'week', 'month', 'lastMonth', 'year', 'lastYear', 'all']

export const PERIOD_NAMES: Record<ListPeriod, string> = {
  today: '今天', yesterday: '昨天', '3days': '近 3 天', week: '本周', month: '本月',
  lastMonth: '上月', year: '今年', lastYear: '去年', all: '全部',
}

export interface DateBounds {
  from: string
  to: string
}

function lastMonth(today: string): DateBounds {
  const { year, month } = shiftMonth(Number(today.slice(0, 4)), Number(today.slice(5, 7)), -1)
  return { from: isoDate(year, month, 1), to: isoDate(year, month, daysInMonth(year, month)) }
}

/** Bounds of a period; "all" starts at `earliest` (the first held record's day), else today. */
export function periodBounds(period: ListPeriod, today: string, earliest = today): DateBounds {
  const year = today.slice(0, 4)
  switch (period) {
    case 'today': return { from: today, to: today }
    case 'yesterday': return { from: addDays(today, -1), to: addDays(today, -1) }
    case '3days': return { from: addDays(today, -2), to: today }
    case 'week': return { from: mondayOf(today), to: today }
    case 'month': return { from: monthStart(today), to: today }
    case 'lastMonth': return lastMonth(today)
    case 'year': return { from: `${year}-01-01`, to: today }
    case 'lastYear': return { from: `${Number(year) - 1}-01-01`, to: `${Number(year) - 1}-12-31` }
    case 'all': return { from: earliest < today ? earliest : today, to: today }
  }
}

export function searchBounds(period: SearchPeriod, today: string, custom?: Partial<DateBounds>): DateBounds {
  if (period === 'custom') return { from: custom?.from || today, to: custom?.to || today }
  if (period === 'all') return { from: '2020-01-01', to: today }
  return periodBounds(period, today)
}

/** The years a period needs cached before it is shown (none: the store's records do). */
export function yearsNeeded(period: ListPeriod, today: string): number[] {
  const year = Number(today.slice(0, 4))
  switch (period) {
    case 'month': return [year]
    case 'lastMonth': return [Number(lastMonth(today).from.slice(0, 4))]
    case 'lastYear': return [year - 1]
    case 'all': return [year, year - 1, year - 2]
    default: return []
  }
}

export function loadingText(period: ListPeriod, today: string): string {
  if (period === 'month') return '正在加载本月数据...'
  if (period === 'lastMonth') return '正在加载上月数据...'
  if (period === 'lastYear') return `正在加载${Number(today.slice(0, 4)) - 1}年数据...`
  return '正在加载所有数据...'
}
