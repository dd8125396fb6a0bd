import { TIMEZONE_OPTIONS } from './timezoneOptions'
import { utcMs } from './wallClock'
import { isValidTimeZone, zoneOffsetMinutes } from './zoneClock'
import { FALLBACK_TIMEZONE } from './userTimezone'

/** The zone's UTC offset in hours at an instant, to the nearest quarter hour; 8 when the zone is unusable. */
export function zoneOffsetHours(zone: string, at: Date = new Date()): number {
  if (!isValidTimeZone(zone)) return 8
  return Math.round((zoneOffsetMinutes(at.getTime(), zone) / 60) * 4) / 4
}

/** How many hours the zone is ahead of Beijing time at an instant. */
export function getZoneOffsetDelta(zone: string, at: Date = new Date()): number {
  return zoneOffsetHours(zone, at) - zoneOffsetHours(FALLBACK_TIMEZONE, at)
}

function utcText(hours: number): string {
  const sign = hours >= 0 ? '+' : '-'
  const total = Math.round(Math.abs(hours) * 60)
  const minutes = total % 60
  return `UTC${sign}${Math.floor(total / 60)}${minutes ? `:${String(minutes).padStart(2, '0')}` : ''}`
}

/** "美国 纽约 (当前 UTC-4，夏令时自动调整)": the place, the offset now and whether it changes in the year. */
export function formatZoneLabel(zone: string, at: Date = new Date()): string {
  const listed = TIMEZONE_OPTIONS.find((option) => option.value === zone)
  const place = listed ? listed.label.replace(/\s*\(UTC[^)]*\)\s*$/, '') : zone
  const year = at.getUTCFullYear()
  const january = zoneOffsetHours(zone, new Date(utcMs(year, 1, 15, 12)))
  const july = zoneOffsetHours(zone, new Date(utcMs(year, 7, 15, 12)))
  const seasonal = january !== july ? '，夏令时自动调整' : ''
  return `${place} (当前 ${utcText(zoneOffsetHours(zone, at))}${seasonal})`
}
