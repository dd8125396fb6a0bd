// Wall times are kept as "UTC-read" milliseconds: the fields of a clock reading stored as if they were UTC,
// so calendar arithmetic never meets a zone rule until the reading is resolved to an instant.

export const MINUTE_MS = 60_000
export const DAY_MS = 86_400_000

export function pad2(n: number): string {
  return n < 10 ? `0${n}` : String(n)
}

function pad4(n: number): string {
  return String(n).padStart(4, '0')
}

/** Date.UTC without its two-digit-year trap; out-of-range fields carry over. */
export function utcMs(year: number, month: number, day: number, hour = 0, minute = 0, second = 0, ms = 0): number {
  const d = new Date(0)
  d.setUTCFullYear(year, month - 1, day)
  d.setUTCHours(hour, minute, second, ms)
  return d.getTime()
}

export function daysInMonth(year: number, month: number): number {
  return new Date(utcMs(year, month + 1, 0)).getUTCDate()
}

/** "YYYY-MM-DD" of a wall reading. */
export function formatDate(wallMs: number): string {
  const d = new Date(wallMs)
  return `${pad4(d.getUTCFullYear())}-${pad2(d.getUTCMonth() + 1)}-${pad2(d.getUTCDate())}`
}

/** "YYYY-MM-DDTHH:MM" of a wall reading. */
export function formatWall(wallMs: number): string {
  const d = new Date(wallMs)
  return `${formatDate(wallMs)}T${pad2(d.getUTCHours())}:${pad2(d.getUTCMinutes())}`
}

const DATE_RE = /^(\d{4})-(\d{2})-(\d{2})$/
const WALL_RE = /^(\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2})$/

export function isCalendarDate(year: number, month: number, day: number): boolean {
  return month >= 1 && month <= 12 && day >= 1 && day <= daysInMonth(year, month)
}

/** A "YYYY-MM-DD" date as the wall reading of its midnight, or NaN. */
export function parseDate(text: string): number {
  const m = DATE_RE.exec(text)
  if (!m) return NaN
  const [y, mo, d] = [Number(m[1]), Number(m[2]), Number(m[3])]
  return isCalendarDate(y, mo, d) ? utcMs(y, mo, d) : NaN
}

/** A "YYYY-MM-DDTHH:MM" wall time, or NaN; 24:00 is the midnight that ends the day, as in ISO 8601. */
export function parseWall(text: string): number {
  const m = WALL_RE.exec(text)
  if (!m) return NaN
  const [y, mo, d, h, mi] = [Number(m[1]), Number(m[2]), Number(m[3]), Number(m[4]), Number(m[5])]
  if (!isCalendarDate(y, mo, d) || mi > 59 || h > 24 || (h === 24 && mi !== 0)) return NaN
  return utcMs(y, mo, d, h, mi)
}
