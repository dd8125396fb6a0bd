import { isoToZoneLocal } from '@/core/time/zoneConversion'
import type { HeldSpan } from './timePicker'

const DAY = 1440

function minuteOn(day: string, instant: string, zone: string): number {
  const wall = isoToZoneLocal(instant, zone)
  const minute = Number(wall.slice(11, 13)) * 60 + Number(wall.slice(14, 16))
  if (wall.slice(0, 10) < day) return 0
  return wall.slice(0, 10) > day ? minute + DAY : minute
}

/** The day's records as minute spans on that day, for the time picker's overlap check. */
export function heldSpansOf(records: ReadonlyArray<{ start_time: string; end_time: string }>, day: string, zone: string): HeldSpan[] {
  return records.map((r) => {
    const start = minuteOn(day, r.start_time, zone)
    const end = minuteOn(day, r.end_time, zone)
    const label = `${isoToZoneLocal(r.start_time, zone).slice(11, 16)}-${isoToZoneLocal(r.end_time, zone).slice(11, 16)}`
    return { start, end, label }
  })
}
