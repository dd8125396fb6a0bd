// The selected day in figures: recorded time, coverage, the share of each root tag and the hours that hold
// records. Records are clipped to the day exactly as the day canvas clips them.
import { DAY_MINUTES, dayParts, uncovered, type CanvasRecord } from '../../canvas/dayCanvasModel'

export interface TagShare {
  tag: string
  minutes: number
  percent: number
}

export interface DaySummary {
  minutes: number
  /** Per cent of the day covered by the union of the records, at most 100. */
  coverage: number
  shares: TagShare[]
  /** 24 cells: whether the hour holds any record. */
  hours: boolean[]
}

export function daySummary<R extends CanvasRecord>(
  records: readonly R[],
  date: string,
  zone: string,
  rootTagOf: (record: R) => string | undefined,
  untagged: string,
): DaySummary {
  const parts = dayParts(records, date, zone)
  const minutes = parts.reduce((sum, p) => sum + (p.end - p.start), 0)
  const covered = DAY_MINUTES - uncovered(parts).reduce((sum, s) => sum + (s.end - s.start), 0)
  const byTag = new Map<string, number>()
  for (const p of parts) {
    const tag = rootTagOf(p.record) || untagged
    byTag.set(tag, (byTag.get(tag) ?? 0) + (p.end - p.start))
  }
  const shares = [...byTag]
    .map(([tag, m]) => ({ tag, minutes: Math.round(m), percent: minutes > 0 ? Math.round((m / minutes) * 100) : 0 }))
    .sort((a, b) => b.minutes - a.minutes)
  const hours = Array.from({ length: 24 }, (_, h) => parts.some((p) => p.start < (h + 1) * 60 && p.end > h * 60))
  return { minutes: Math.round(minutes), coverage: Math.min(100, Math.round((covered / DAY_MINUTES) * 100)), shares, hours }
}
