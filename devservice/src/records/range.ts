import { dayEnd, dayStart, isDate, parseInstant } from '../zoneTime'

export type Bound = { ms: number | null } | { message: string }

/**
 * A range bound from the query: a date is cut in the user's zone (an end date counts to its last
 * millisecond), an instant must carry its offset, and an absent bound is open.
 */
export function rangeBound(value: unknown, zone: string, side: 'start' | 'end'): Bound {
  if (value === undefined || value === '') return { ms: null }
  if (isDate(value)) return { ms: side === 'start' ? dayStart(value, zone) : dayEnd(value, zone) }
  const ms = parseInstant(value)
  return ms === null ? { message: '日期格式应为 YYYY-MM-DD 或带时区的 ISO 8601 时间' } : { ms }
}

/** A positive integer from the query, its default when absent, or null when it is malformed or too big. */
export function intParam(value: unknown, fallback: number, max: number): number | null {
  if (value === undefined || value === '') return fallback
  const n = typeof value === 'string' && /^\d+$/.test(value) ? Number(value) : NaN
  return Number.isInteger(n) && n >= 1 && n <= max ? n : null
}
