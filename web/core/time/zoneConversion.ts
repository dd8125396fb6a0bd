import { parseTimeValue, type TimeValue } from './offsetRule'
import { formatDate, formatWall, MINUTE_MS, parseWall } from './wallClock'
import { zoneWallMs } from './zoneClock'

export const INVALID_TIME_TEXT = '请选择有效时间'
export const NONEXISTENT_TIME_TEXT = '该时间在当前时区不存在，请选择其他时间'

/** The wall time (YYYY-MM-DDTHH:MM) of an instant in the zone, or "" when the time does not read. */
export function isoToZoneLocal(time: TimeValue | null | undefined, zone: string): string {
  const instant = parseTimeValue(time)
  return Number.isNaN(instant) ? '' : formatWall(zoneWallMs(instant, zone))
}

function wallMinute(instant: number, zone: string): number {
  return Math.floor(zoneWallMs(instant, zone) / MINUTE_MS) * MINUTE_MS
}

/**
 * The instant (ISO, "Z") of a wall time in the zone. A wall time that occurs twice resolves to whichever
 * instant the search meets first; one skipped by a clock change is refused.
 */
export function zoneLocalToIso(wall: string, zone: string): string {
  const target = parseWall(wall)
  if (Number.isNaN(target)) throw new Error(INVALID_TIME_TEXT)
  let guess = target
  for (let round = 0; round < 4; round++) {
    const diff = target - wallMinute(guess, zone)
    if (diff === 0) return new Date(guess).toISOString()
    guess += diff
  }
  throw new Error(NONEXISTENT_TIME_TEXT)
}

/** Moves a slot to a new start wall time and keeps its length in real time. */
export function shiftKeepingDuration(
  start: string,
  end: string,
  newStart: string,
  zone: string,
): { start: string; end: string } {
  const length = Date.parse(zoneLocalToIso(end, zone)) - Date.parse(zoneLocalToIso(start, zone))
  const newEnd = Date.parse(zoneLocalToIso(newStart, zone)) + length
  return { start: newStart, end: isoToZoneLocal(new Date(newEnd), zone) }
}

/** Whether two instants fall on the same calendar date in the zone. */
export function isSameDayInZone(a: TimeValue, b: TimeValue, zone: string): boolean {
  const [x, y] = [parseTimeValue(a), parseTimeValue(b)]
  if (Number.isNaN(x) || Number.isNaN(y)) return false
  return formatDate(zoneWallMs(x, zone)) === formatDate(zoneWallMs(y, zone))
}
