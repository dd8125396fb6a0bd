import { addDays } from '@/core/time/calendarMath'
import { isoToZoneLocal } from '@/core/time/zoneConversion'
import type { HomeCheckin } from './wakeRecord'

export interface WakeStats {
  streak: number
  total: number
  /** Minutes after midnight, or null when the times do not point anywhere in particular. */
  average7: number | null
  average30: number | null
}

const DAY_MINUTES = 1440
// Below this length of the mean vector the times are spread too evenly to have an average.
const MIN_RESULTANT = 0.1

function minuteOf(entry: HomeCheckin): number {
  const wall = isoToZoneLocal(entry.eventAt, entry.timezone)
  return Number(wall.slice(11, 13)) * 60 + Number(wall.slice(14, 16))
}

/** The mean of clock times on the 24-hour circle, so 23:50 and 00:10 average to 00:00. */
export function circularMeanMinute(minutes: readonly number[]): number | null {
  if (!minutes.length) return null
  let x = 0
  let y = 0
  for (const m of minutes) {
    const angle = (m / DAY_MINUTES) * 2 * Math.PI
    x += Math.cos(angle)
    y += Math.sin(angle)
  }
  x /= minutes.length
  y /= minutes.length
  if (Math.hypot(x, y) < MIN_RESULTANT) return null
  const angle = Math.atan2(y, x)
  return ((Math.round((angle / (2 * Math.PI)) * DAY_MINUTES) % DAY_MINUTES) + DAY_MINUTES) % DAY_MINUTES
}

/** Streak, total and averages for the selected day, over the entries made in the current zone. */
export function wakeStats(entries: readonly HomeCheckin[], selectedDay: string, zone: string): WakeStats {
  const here = entries.filter((e) => e.timezone === zone && e.day <= selectedDay)
  const days = new Set(here.map((e) => e.day))
  let streak = 0
  for (let d = selectedDay; days.has(d); d = addDays(d, -1)) streak++
  const average = (span: number) => {
    const first = addDays(selectedDay, -(span - 1))
    return circularMeanMinute(here.filter((e) => (e.meaning ?? 'wake') === 'wake' && e.day >= first).map(minuteOf))
  }
  return { streak, total: days.size, average7: average(7), average30: average(30) }
}
