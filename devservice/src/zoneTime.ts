// Days are cut in the user's zone; the process zone never matters here.
export const DEFAULT_ZONE = 'Asia/Shanghai'

const DATE_RE = /^(\d{4})-(\d{2})-(\d{2})$/
const INSTANT_RE = /^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}(:\d{2}(\.\d{1,9})?)?(Z|[+-]\d{2}:?\d{2})$/i

const formatters = new Map<string, Intl.DateTimeFormat>()

function formatterFor(zone: string): Intl.DateTimeFormat {
  let f = formatters.get(zone)
  if (!f) {
    f = new Intl.DateTimeFormat('en-US', {
      timeZone: zone, hourCycle: 'h23',
      year: 'numeric', month: '2-digit', day: '2-digit', hour: '2-digit', minute: '2-digit', second: '2-digit',
    })
    formatters.set(zone, f)
  }
  return f
}

export function isValidZone(zone: unknown): zone is string {
  if (typeof zone !== 'string' || zone === '' || zone === 'auto') return false
  try {
    formatterFor(zone)
    return true
  } catch {
    return false
  }
}

function wallParts(ms: number, zone: string): Record<string, number> {
  const parts: Record<string, number> = {}
  for (const p of formatterFor(zone).formatToParts(new Date(ms))) {
    if (p.type !== 'literal') parts[p.type] = Number(p.value)
  }
  return parts
}

/** The wall clock of an instant in the zone, read as if it were UTC. */
function wallAsUtc(ms: number, zone: string): number {
  const p = wallParts(ms, zone)
  return Date.UTC(p.year!, p.month! - 1, p.day!, p.hour!, p.minute!, p.second!)
}

export function isDate(value: unknown): value is string {
  if (typeof value !== 'string') return false
  const m = DATE_RE.exec(value)
  if (!m) return false
  const d = new Date(Date.UTC(Number(m[1]), Number(m[2]) - 1, Number(m[3])))
  return d.toISOString().slice(0, 10) === value
}

/** An ISO 8601 instant that carries "Z" or an offset. */
export function parseInstant(value: unknown): number | null {
  if (typeof value !== 'string' || !INSTANT_RE.test(value)) return null
  const ms = Date.parse(value)
  return Number.isNaN(ms) ? null : ms
}

export function dateInZone(ms: number, zone: string): string {
  const p = wallParts(ms, zone)
  return `${String(p.year).padStart(4, '0')}-${String(p.month).padStart(2, '0')}-${String(p.day).padStart(2, '0')}`
}

export function addDays(date: string, n: number): string {
  const d = new Date(`${date}T12:00:00Z`)
  d.setUTCDate(d.getUTCDate() + n)
  return d.toISOString().slice(0, 10)
}

/** The zone's offset from UTC at an instant, in ms. */
function offsetAt(ms: number, zone: string): number {
  return wallAsUtc(ms, zone) - Math.floor(ms / 1000) * 1000
}

/**
 * The instant of a wall time on a date in the zone: the earlier one when the wall time occurs
 * twice, and the end of the gap when a DST change skips it.
 */
export function wallToInstant(date: string, zone: string, minuteOfDay = 0): number {
  const target = Date.parse(`${date}T00:00:00Z`) + minuteOfDay * 60_000
  const candidates = [target - offsetAt(target - 86_400_000, zone), target - offsetAt(target + 86_400_000, zone)]
  const exact = candidates.filter(c => wallAsUtc(c, zone) === target)
  if (exact.length > 0) return Math.min(...exact)
  let lo = Math.min(...candidates)
  let hi = Math.max(...candidates)
  while (hi - lo > 60_000) {
    const mid = lo + Math.floor((hi - lo) / 120_000) * 60_000
    if (wallAsUtc(mid, zone) >= target) hi = mid
    else lo = mid
  }
  return hi
}

export function dayStart(date: string, zone: string): number {
  return wallToInstant(date, zone, 0)
}

/** The last millisecond of the date in the zone. */
export function dayEnd(date: string, zone: string): number {
  return dayStart(addDays(date, 1), zone) - 1
}
