// Days on the Beijing clock (UTC+8), whatever the machine's zone.
const OFFSET_MS = 8 * 3_600_000
const DAY_MS = 86_400_000

export function beijingDate(now: number): string {
  return new Date(now + OFFSET_MS).toISOString().slice(0, 10)
}

/** Milliseconds until one second past the next Beijing midnight, at least 1 s. */
export function msUntilNextBeijingDay(now: number): number {
  const shifted = now + OFFSET_MS
  const nextMidnight = Math.floor(shifted / DAY_MS) * DAY_MS + DAY_MS
  return Math.max(1000, nextMidnight + 1000 - shifted)
}
