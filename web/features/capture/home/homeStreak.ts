// The recording streak when the day counts cannot say: consecutive days with a record, counted back from
// today, or from yesterday while today has none yet.
import { addDays } from '@/core/time/calendarMath'

export function localStreak(recordDays: ReadonlySet<string>, today: string): number {
  let day = recordDays.has(today) ? today : addDays(today, -1)
  let run = 0
  while (recordDays.has(day)) {
    run++
    day = addDays(day, -1)
  }
  return run
}

/** The service's streak when it sent a number, else the local count. */
export function shownStreak(served: unknown, recordDays: ReadonlySet<string>, today: string): number {
  return typeof served === 'number' && Number.isFinite(served) ? served : localStreak(recordDays, today)
}
