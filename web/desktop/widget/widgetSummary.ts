// The widget's figures for the day: pure, no Vue, no HTTP.

export interface WidgetRecord {
  startTime?: string | null
  start_time?: string | null
  endTime?: string | null
  end_time?: string | null
  tags?: unknown
}

export interface TopTag {
  root: string
  minutes: number
  label: string
}

const MINUTE_MS = 60_000

/** The record's length in minutes; 0 when it ends before it starts or a time is unreadable. */
export function recordMinutes(record: WidgetRecord): number {
  const end = Date.parse(record.endTime ?? record.end_time ?? '')
  const start = Date.parse(record.startTime ?? record.start_time ?? '')
  const minutes = (end - start) / MINUTE_MS
  return Number.isFinite(minutes) && minutes > 0 ? minutes : 0
}

export function totalMinutes(records: readonly WidgetRecord[]): number {
  return records.reduce((sum, record) => sum + recordMinutes(record), 0)
}

/** 59.6 → "60分" (under an hour stays in minutes), 60 → "1h", 125 → "2h5m". */
export function totalLabel(minutes: number): string {
  const m = Math.round(minutes)
  if (minutes < 60) return `${m}分`
  const rest = m % 60
  return `${Math.floor(m / 60)}h${rest === 0 ? '' : `${rest}m`}`
}

const tagTime = (minutes: number) => (minutes >= 60 ? `${Math.floor(minutes / 60)}h` : `${Math.round(minutes)}m`)

/** The day's root tags by time, largest first (ties keep first-met order), the first five. */
export function topTags(records: readonly WidgetRecord[], count = 5): TopTag[] {
  const byRoot = new Map<string, number>()
  for (const record of records) {
    if (!Array.isArray(record.tags)) continue
    const minutes = recordMinutes(record)
    for (const tag of record.tags) {
      if (typeof tag !== 'string') continue
      const root = tag.split('/', 1)[0]!
      byRoot.set(root, (byRoot.get(root) ?? 0) + minutes)
    }
  }
  return [...byRoot]
    .map(([root, minutes]) => ({ root, minutes, label: `${root} · ${tagTime(minutes)}` }))
    .sort((a, b) => b.minutes - a.minutes)
    .slice(0, count)
}

/** "2026-03-07" → "3/7". */
export function dateLabel(day: string): string {
  const [, month, date] = day.split('-')
  return `${Number(month)}/${Number(date)}`
}

export const SHOWN_TODOS = 4

/** The line under the first four titles, or null when all are shown. */
export function moreTodosLine(count: number): string | null {
  return count > SHOWN_TODOS ? `还有 ${count - SHOWN_TODOS} 条…` : null
}
