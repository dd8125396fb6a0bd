import { getUserTimezone } from '@/core/time/userTimezone'
import { zoneWallMs } from '@/core/time/zoneClock'
import { DAY_MS, formatDate, MINUTE_MS } from '@/core/time/wallClock'

export interface DayClock {
  /** Today, "YYYY-MM-DD". */
  date: string
  yesterday: string
  /** Minute of the day, 0 to 1439. */
  minute: number
}

/** The day and the time of day in the user's zone, which cuts days everywhere in the app. */
export function dayClock(now: number = Date.now(), zone: string = getUserTimezone()): DayClock {
  const wall = zoneWallMs(now, zone)
  const intoDay = ((wall % DAY_MS) + DAY_MS) % DAY_MS
  return { date: formatDate(wall), yesterday: formatDate(wall - DAY_MS), minute: Math.floor(intoDay / MINUTE_MS) }
}
