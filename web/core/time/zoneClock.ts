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

/** The zone's wall reading of an instant, to the second (see wallClock). */
function wallSeconds(instant: number, zone: string): number {
  // format() and a fixed pattern is about three times faster than formatToParts.
  const m = EN_US_RE.exec(usableFormatter(zone).format(instant))
  if (!m) throw new RangeError(`Unexpected date format for ${zone}`)
  return utcMs(Number(m[3]), Number(m[1]), Number(m[2]), Number(m[4]), Number(m[5]), Number(m[6]))
}

/** The zone's UTC offset at an instant in minutes (seconds of historic offsets kept as a fraction). */
export function zoneOffsetMinutes(instant: number, zone: string): number {
  const whole = Math.floor(instant / 1000) * 1000
  return (wallSeconds(instant, zone) - whole) / MINUTE_MS
}

/** The wall reading of an instant in a zone. */
export function zoneWallMs(instant: number, zone: string): number {
  const whole = Math.floor(instant / 1000) * 1000
  return wallSeconds(instant, zone) + (instant - whole)
}

/**
 * The instant of a wall reading in a zone. A reading skipped by a clock change moves forward by the
 * size of the jump (02:30 on a spring-forward night is 03:30); one that occurs twice takes the earlier instant.
 * Both follow what a Date built from local fields does.
 */
export function resolveWallTime(wallMs: number, zone: string): number {
  const before = zoneOffsetMinutes(wallMs - DAY_MS, zone)
  const after = zoneOffsetMinutes(wallMs + DAY_MS, zone)
  const early = wallMs - before * MINUTE_MS
  if (before === after) return early
  const late = wallMs - after * MINUTE_MS
  const earlyFits = zoneOffsetMinutes(early, zone) === before
  const lateFits = zoneOffsetMinutes(late, zone) === after
  if (earlyFits && lateFits) return Math.min(early, late)
  if (earlyFits) return early
  if (lateFits) return late
  return early
}
