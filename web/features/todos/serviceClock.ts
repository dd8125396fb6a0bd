// Planned times travel as "YYYY-MM-DDTHH:MM" on the UTC+8 clock; users enter and read them in their own zone.
import { getUserTimezone, isoToZoneLocal, zoneLocalToIso } from '@/core/time'
import { formatWall, MINUTE_MS, parseWall } from '@/core/time/wallClock'

export const SERVICE_ZONE = 'Asia/Shanghai'
export const DEFAULT_PLANNED_MINUTES = 30

/**
 * The user's wall time as the service's planned-time form. Resolving through the zone's own rules keeps
 * the result right on a clock-change day; a wall time the change skips throws the zone helper's text.
 */
export function toServiceClock(wall: string | null | undefined, zone: string = getUserTimezone()): string {
  if (!wall) return ''
  if (zone === SERVICE_ZONE) return wall
  return isoToZoneLocal(zoneLocalToIso(wall.slice(0, 16), zone), SERVICE_ZONE)
}

/** A stored planned time as the user's wall time ("" when empty or unreadable). */
export function toUserWall(stored: string | null | undefined, zone: string = getUserTimezone()): string {
  return stored ? isoToZoneLocal(stored, zone) : ''
}

/** The user's today in their zone. */
export function userToday(zone: string = getUserTimezone(), now: number = Date.now()): string {
  return isoToZoneLocal(now, zone).slice(0, 10)
}

/** The default planned time of a new todo for a day: now to 30 minutes later today, else 09:00-09:30. */
export function defaultPlannedTimes(
  day: string,
  zone: string = getUserTimezone(),
  now: number = Date.now(),
): { start: string; end: string } {
  const nowWall = isoToZoneLocal(now, zone)
  const start = day === nowWall.slice(0, 10) ? nowWall : `${day}T09:00`
  return { start, end: addMinutes(start, DEFAULT_PLANNED_MINUTES) }
}

export function addMinutes(wall: string, minutes: number): string {
  const ms = parseWall(wall)
  return Number.isNaN(ms) ? '' : formatWall(ms + minutes * MINUTE_MS)
}

/**
 * The end after the planned start moved from `oldStart` to `newStart`: it keeps a positive span unless it
 * already sits 30 minutes after the new start; an end left at or before the start becomes start + 30 minutes.
 */
export function endAfterStartMove(oldStart: string, oldEnd: string, newStart: string): string {
  const [from, to, next] = [parseWall(oldStart), parseWall(oldEnd), parseWall(newStart)]
  if (Number.isNaN(next)) return oldEnd
  if (to === next + DEFAULT_PLANNED_MINUTES * MINUTE_MS) return oldEnd
  const span = to - from
  if (!Number.isNaN(span) && span > 0) return formatWall(next + span)
  if (Number.isNaN(to) || to <= next) return formatWall(next + DEFAULT_PLANNED_MINUTES * MINUTE_MS)
  return oldEnd
}
