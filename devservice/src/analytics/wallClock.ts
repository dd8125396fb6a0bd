// A zone's wall clock for many instants: the offset is read once per quarter hour (zone rules change
// offsets only on such boundaries), so summing thousands of records does not format each one.
const QUARTER_MS = 15 * 60_000

export interface WallClock {
  /** The wall reading of an instant, as if it were UTC. */
  wall(ms: number): number
  date(ms: number): string
}

export function wallClock(zone: string): WallClock {
  const format = new Intl.DateTimeFormat('en-US', {
    timeZone: zone, hourCycle: 'h23', year: 'numeric', month: '2-digit', day: '2-digit', hour: '2-digit', minute: '2-digit', second: '2-digit',
  })
  const offsets = new Map<number, number>()
  const offsetAt = (ms: number) => {
    const bucket = Math.floor(ms / QUARTER_MS)
    let offset = offsets.get(bucket)
    if (offset === undefined) {
      const at = bucket * QUARTER_MS
      const p: Record<string, number> = {}
      for (const part of format.formatToParts(new Date(at))) if (part.type !== 'literal') p[part.type] = Number(part.value)
      offset = Date.UTC(p.year!, p.month! - 1, p.day!, p.hour!, p.minute!, p.second!) - at
      offsets.set(bucket, offset)
    }
    return offset
  }
  const wall = (ms: number) => ms + offsetAt(ms)
  const dates = new Map<number, string>()
  const date = (ms: number) => {
    const day = Math.floor(wall(ms) / 86_400_000)
    let text = dates.get(day)
    if (text === undefined) dates.set(day, (text = new Date(day * 86_400_000).toISOString().slice(0, 10)))
    return text
  }
  return { wall, date }
}
