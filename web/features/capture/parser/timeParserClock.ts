// The parser's clock: wall readings in the user's zone, resolved to instants only at the edges.
import { getUserTimezone } from '@/core/time/userTimezone'
import { parseTimeValue } from '@/core/time/offsetRule'
import { DAY_MS, MINUTE_MS, pad2, parseDate } from '@/core/time/wallClock'
import { resolveWallTime, zoneWallMs } from '@/core/time/zoneClock'
import type { BaseDay, ParserDay } from './timeParserTypes'

export { DAY_MS, MINUTE_MS }

export function floorDay(wall: number): number {
  return Math.floor(wall / DAY_MS) * DAY_MS
}

export function resolveBaseDay(base: BaseDay | undefined, zone: string = getUserTimezone()): ParserDay {
  if (typeof base === 'string') {
    const date = parseDate(base.trim())
    if (!Number.isNaN(date)) return { wall: date, zone }
  }
  let instant = base === undefined ? Date.now() : parseTimeValue(base)
  if (Number.isNaN(instant)) instant = Date.now()
  return { wall: floorDay(zoneWallMs(instant, zone)), zone }
}

export function wallToDate(wall: number, zone: string): Date {
  return new Date(resolveWallTime(wall, zone))
}

export function wallOf(date: Date, zone: string): number {
  return zoneWallMs(date.getTime(), zone)
}

/** HH:MM (24-hour) of a time in the zone; "" for an invalid date. */
export function formatTime(date: Date, zone: string = getUserTimezone()): string {
  const ms = date.getTime()
  if (Number.isNaN(ms)) return ''
  const wall = new Date(zoneWallMs(ms, zone))
  return `${pad2(wall.getUTCHours())}:${pad2(wall.getUTCMinutes())}`
}

export function formatDuration(minutes: number): string {
  if (minutes < 60) return `${minutes}分钟`
  const hours = Math.floor(minutes / 60)
  const rest = minutes - hours * 60
  return rest === 0 ? `${hours}小时` : `${hours}小时${rest}分钟`
}
