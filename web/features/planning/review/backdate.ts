// A backdated completion: the user's wall time as an instant, never more than a minute ahead of now.
import { getUserTimezone, zoneOffsetMinutes } from '@/core/time'

const WALL_RE = /^(\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2})$/
const TOLERANCE_MS = 60_000

export function backdatedInstant(wall: string, zone: string = getUserTimezone(), now: number = Date.now()): { iso: string } | { error: 'invalid' | 'future' } {
  const m = WALL_RE.exec(wall)
  if (!m) return { error: 'invalid' }
  const asUtc = Date.UTC(Number(m[1]), Number(m[2]) - 1, Number(m[3]), Number(m[4]), Number(m[5]))
  // Two rounds of the zone's offset settle the instant also next to a clock change.
  let instant = asUtc - zoneOffsetMinutes(asUtc, zone) * 60_000
  instant = asUtc - zoneOffsetMinutes(instant, zone) * 60_000
  if (Number.isNaN(instant)) return { error: 'invalid' }
  if (instant - now > TOLERANCE_MS) return { error: 'future' }
  return { iso: new Date(instant).toISOString() }
}
