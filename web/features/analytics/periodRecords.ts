// Which of the held records and todos belong to a period (pure; the page's loads live in useAnalyticsPeriod).
import type { StoreRecord } from '@/features/capture/records/timeRecord.store'
import type { Todo } from '@/features/todos/todoTypes'
import { parseTimeValue } from '@/core/time/offsetRule'
import { dateInZone, withinSpan, type DaySpan, type PeriodId } from './analyticsPeriods'

export interface HeldRecords {
  /** The store's records. */
  store: readonly StoreRecord[]
  /** The page's sweep, per calendar year of the start. */
  years: ReadonlyMap<number, readonly StoreRecord[]>
}

export function recordsOfPeriod(period: PeriodId, span: DaySpan | null, held: HeldRecords, zone: string): StoreRecord[] {
  if (!span) return []
  if (period === 'year' || period === 'lastYear') {
    const cached = held.years.get(Number(span.first.slice(0, 4)))
    if (cached) return [...cached]
  }
  if (period === 'all' && held.years.size > 0) return [...held.years.values()].flat()
  return held.store.filter((r) => withinSpan(parseTimeValue(r.start_time), span, zone))
}

/** Todos with a day: a completed one counts on the day it was completed, any other on its task day. */
export function todosOfPeriod(period: PeriodId, span: DaySpan | null, todos: readonly Todo[], zone: string): Todo[] {
  const dated = todos.filter((t) => t.taskDate || t.completedAt)
  if (period === 'all') return dated
  if (!span) return []
  return dated.filter((t) => {
    const day = t.status === 'completed' && t.completedAt ? dateInZone(parseTimeValue(t.completedAt), zone) : t.taskDate
    return !!day && day >= span.first && day <= span.last
  })
}

/** Sorts swept records into calendar years of their start in the zone; a year without records gets none. */
export function byStartYear(records: readonly StoreRecord[], zone: string): Map<number, StoreRecord[]> {
  const years = new Map<number, StoreRecord[]>()
  for (const r of records) {
    const ms = parseTimeValue(r.start_time)
    if (!Number.isFinite(ms)) continue
    const year = Number(dateInZone(ms, zone).slice(0, 4))
    const list = years.get(year)
    if (list) list.push(r)
    else years.set(year, [r])
  }
  return years
}
