import { isCalendarDate, utcMs } from './wallClock'

/** Times the service sends without an offset are on this clock. */
export const SERVICE_OFFSET = '+08:00'

export type TimeValue = string | number | Date

const EXPLICIT_OFFSET_RE = /(?:z|[+-]\d{2}:?\d{2})$/i
const INSTANT_RE =
  /^(\d{4})-(\d{2})-(\d{2})(?:[T ](\d{2}):(\d{2})(?::(\d{2})(?:\.(\d+))?)?)?(?:(z)|([+-])(\d{2}):?(\d{2}))$/i

export function hasExplicitOffset(text: string): boolean {
  return EXPLICIT_OFFSET_RE.test(text)
}

/** A time string without "Z" or an offset is read on the UTC+8 clock. */
export function applyOffsetRule(text: string): string {
  return hasExplicitOffset(text) ? text : `${text.replace(' ', 'T')}${SERVICE_OFFSET}`
}

// Date.parse is lenient in V8 (it rolls 02-30 over to March) and strict elsewhere; the shell runs WebKit.
function parseInstantText(text: string): number {
  const m = INSTANT_RE.exec(text.trim())
  if (!m) return NaN
  const [y, mo, d] = [Number(m[1]), Number(m[2]), Number(m[3])]
  const h = Number(m[4] ?? 0)
  const mi = Number(m[5] ?? 0)
  const s = Number(m[6] ?? 0)
  const ms = m[7] ? Number(m[7].slice(0, 3).padEnd(3, '0')) : 0
  if (!isCalendarDate(y, mo, d) || h > 23 || mi > 59 || s > 59) return NaN
  const offH = Number(m[10] ?? 0)
  const offM = Number(m[11] ?? 0)
  if (offH > 23 || offM > 59) return NaN
  const offset = (m[9] === '-' ? -1 : 1) * (offH * 60 + offM)
  return utcMs(y, mo, d, h, mi, s, ms) - offset * 60_000
}

/** Epoch milliseconds of a time value (NaN when it does not read); strings follow the offset rule. */
export function parseTimeValue(value: TimeValue | null | undefined): number {
  if (value instanceof Date) return value.getTime()
  if (typeof value === 'number') return Number.isFinite(value) ? value : NaN
  if (typeof value !== 'string' || !value.trim()) return NaN
  return parseInstantText(applyOffsetRule(value.trim()))
}
