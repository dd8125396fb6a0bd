// A zone's wall clock for many instants. Offsets are read once per UTC day when the day has one offset,
// else once per quarter hour (zone rules change offsets only on such boundaries), and each zone's clock
// is kept, so summing a year of records formats a few hundred instants instead of one per record hour.
const QUARTER_MS = 15 * 60_000
const DAY_MS = 86_400_000

export interface WallClock {
  /** The wall reading of an instant, as if it were UTC. */
  wall(ms: number): number
  date(ms: number): string
}

const clocks = new Map<string, WallClock>()

function makeClock(zone: string): WallClock {
  const format = new Intl.DateTimeFormat('en-US', {
    timeZone: zone, hourCycle: 'h23', year: 'numeric', month: '2-digit', day: '2-digit', hour: '2-digit', minute: '2-digit', second: '2-digit',
  })
  const read = (at: number) => {
    const p: Record<string, number> = {}
    for (const part of format.formatToParts(new Date(at))) if (part.type !== 'literal') p[part.type] = Number(part.value)
    return Date.UTC(p.year!, p.month! - 1, p.day!, p.hour!, p.minute!, p.second!) - at
  }
  // Per UTC day: its one offset, or null when it changes during the day.
  const days = new Map<number, number | null>()
  const quarters = new Map<number, number>()
  const offsetAt = (ms: number) => {
    const day = Math.floor(ms / DAY_MS)
    let whole = days.get(day)
    if (whole === undefined) {
      const [a, b] = [read(day * DAY_MS), read((day + 1) * DAY_MS - QUARTER_MS)]
      days.set(day, (whole = a === b ? a : null))
    }
    if (whole !== null) return whole
    const bucket = Math.floor(ms / QUARTER_MS)
    let offset = quarters.get(bucket)
    if (offset === undefined) quarters.set(bucket, (offset = read(bucket * QUARTER_MS)))
    return offset
  }
  const wall = (ms: number) => ms + offsetAt(ms)
  const dates = new Map<number, string>()
  const date = (ms: number) => {
    const day = Math.floor(wall(ms) / DAY_MS)
    let text = dates.get(day)
    if (text === undefined) dates.set(day, (text = new Date(day * DAY_MS).toISOString().slice(0, 10)))
    return text
  }
  return { wall, date }
}

export function wallClock(zone: string): WallClock {
  let clock = clocks.get(zone)
  if (!clock) clocks.set(zone, (clock = makeClock(zone)))
  return clock
}
