import { DAY_MS, MINUTE_MS, utcMs } from './wallClock'

// One formatter per zone: building an Intl.DateTimeFormat costs far more than formatting with it.
const formatters = new Map<string, Intl.DateTimeFormat | null>()

function formatterFor(zone: string): Intl.DateTimeFormat | null {
  let f = formatters.get(zone)
  if (f === undefined) {
    try {
      f = new Intl.DateTimeFormat('en-US', {
        timeZone: zone,
        hourCycle: 'h23',
        year: 'numeric',
        month: '2-digit',
        day: '2-digit',
        hour: '2-digit',
        minute: '2-digit',
        second: '2-digit',
      })
    } catch {
      f = null
    }
    formatters.set(zone, f)
  }
  return f
}

/** Whether the platform's date formatting accepts the zone name. */
export function isValidTimeZone(zone: unknown): zone is string {
  return typeof zone === 'string' && zone.length > 0 && formatterFor(zone) !== null
}

function usableFormatter(zone: string): Intl.DateTimeFormat {
  const f = formatterFor(zone)
  if (!f) throw new RangeError(`Invalid time zone: ${zone}`)
  return f
}

const EN_US_RE = /^(\d{2})\/(\d{2})\/(\d+),? (\d{2}):(\d{2}):(\d{2})$/

/** The zone's offset at an instant in ms, asked of the platform. */
function platformOffsetMs(instant: number, zone: string): number {
  // format() and a fixed pattern is about three times faster than formatToParts.
  const m = EN_US_RE.exec(usableFormatter(zone).format(instant))
  if (!m) throw new RangeError(`Unexpected date format for ${zone}`)
  const wall = utcMs(Number(m[3]), Number(m[1]), Number(m[2]), Number(m[4]), Number(m[5]), Number(m[6]))
  return wall - Math.floor(instant / 1000) * 1000
}

// Offsets per UTC day: when a zone has one offset at both ends of a day, it has it all day (zones change
// their clocks at most once in a day), so most readings need no call to the platform.
const MAX_CACHED_DAYS = 4096
const steadyDays = new Map<string, Map<number, number | null>>()

function offsetMs(instant: number, zone: string): number {
  let days = steadyDays.get(zone)
  if (!days) steadyDays.set(zone, (days = new Map()))
  const day = Math.floor(instant / DAY_MS)
  let steady = days.get(day)
  if (steady === undefined) {
    const atStart = platformOffsetMs(day * DAY_MS, zone)
    steady = atStart === platformOffsetMs((day + 1) * DAY_MS - 1, zone) ? atStart : null
    if (days.size >= MAX_CACHED_DAYS) days.clear()
    days.set(day, steady)
  }
  return steady ?? platformOffsetMs(instant, zone)
}

/** The zone's UTC offset at an instant in minutes (seconds of historic offsets kept as a fraction). */
export function zoneOffsetMinutes(instant: number, zone: string): number {
  return offsetMs(instant, zone) / MINUTE_MS
}

/** The wall reading of an instant in a zone. */
export function zoneWallMs(instant: number, zone: string): number {
  return instant + offsetMs(instant, zone)
}

/**
 * The instant of a wall reading in a zone. A reading skipped by a clock change moves forward by the
 * size of the jump (02:30 on a spring-forward night is 03:30); one that occurs twice takes the earlier instant.
 * Both follow what a Date built from local fields does.
 */
export function resolveWallTime(wallMs: number, zone: string): number {
  const before = offsetMs(wallMs - DAY_MS, zone)
  const after = offsetMs(wallMs + DAY_MS, zone)
  const early = wallMs - before
  if (before === after) return early
  const late = wallMs - after
  const earlyFits = offsetMs(early, zone) === before
  const lateFits = offsetMs(late, zone) === after
  if (earlyFits && lateFits) return Math.min(early, late)
  if (earlyFits) return early
  if (lateFits) return late
  return early
}
