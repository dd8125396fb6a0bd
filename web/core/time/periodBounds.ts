import { utcMs } from './wallClock'
import { resolveWallTime } from './zoneClock'

export interface PeriodBounds {
  /** ISO instant of the period's first moment in the zone. */
  startDate: string
  /** ISO instant 1 ms before the next period starts. */
  endDate: string
}

// A zone may skip midnight on the first of a month (Asuncion, October 2023); the period then starts
// at the first moment that exists, where a clock change lands.
function periodBounds(start: number, next: number, zone: string): PeriodBounds {
  return {
    startDate: new Date(resolveWallTime(start, zone)).toISOString(),
    endDate: new Date(resolveWallTime(next, zone) - 1).toISOString(),
  }
}

function checkYear(year: number): void {
  if (!Number.isInteger(year) || year < 1900 || year > 9998) throw new Error('无效年份')
}

export function yearBounds(year: number, zone: string): PeriodBounds {
  checkYear(year)
  return periodBounds(utcMs(year, 1, 1), utcMs(year + 1, 1, 1), zone)
}

export function monthBounds(year: number, month: number, zone: string): PeriodBounds {
  checkYear(year)
  if (!Number.isInteger(month) || month < 1 || month > 12) throw new Error('无效月份')
  return periodBounds(utcMs(year, month, 1), utcMs(year, month + 1, 1), zone)
}

type PeriodMap<T> = Map<string | number, readonly T[] | null | undefined> | Record<string, readonly T[] | null | undefined>

function entryOf<T>(map: PeriodMap<T>, key: string): { found: boolean; list: readonly T[] } {
  if (map instanceof Map) {
    // Year caches are often keyed by number.
    const k = map.has(key) ? key : Number(key)
    return map.has(k) ? { found: true, list: map.get(k) ?? [] } : { found: false, list: [] }
  }
  return Object.prototype.hasOwnProperty.call(map, key) ? { found: true, list: map[key] ?? [] } : { found: false, list: [] }
}

/** A date's records from the month cache ("YYYY-MM"), else the year cache, else the fallback. */
export function lookupMonthOrYear<T>(
  date: string,
  byMonth: PeriodMap<T>,
  byYear: PeriodMap<T>,
  fallback: readonly T[],
): readonly T[] {
  if (!/^\d{4}-\d{2}-\d{2}$/.test(date)) return fallback
  const month = entryOf(byMonth, date.slice(0, 7))
  if (month.found) return month.list
  const year = entryOf(byYear, String(Number(date.slice(0, 4))))
  return year.found ? year.list : fallback
}
