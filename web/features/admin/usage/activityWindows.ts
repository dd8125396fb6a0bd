// The activity monitor's smoothing and its comparison of the last window with the one before.

export interface MonitorDay {
  date: string
  registrations?: number | null
  activeUsers?: number | null
  frequency?: number | null
  returnRate?: number | null
  index?: number | null
}

const DAY_MS = 86_400_000
const finite = (v: unknown): v is number => typeof v === 'number' && Number.isFinite(v)

/** Each point the mean of the seven days ending there; the first six and windows with gaps are empty. */
export function smooth7(values: (number | null)[]): (number | null)[] {
  return values.map((_, i) => {
    if (i < 6) return null
    const window = values.slice(i - 6, i + 1)
    return window.every(finite) ? (window as number[]).reduce((a, b) => a + b, 0) / 7 : null
  })
}

/** 7 with at least 14 days, 3 with at least 6, else none. */
export function windowSize(days: number): number {
  return days >= 14 ? 7 : days >= 6 ? 3 : 0
}

function consecutive(dates: string[]): boolean {
  for (let i = 1; i < dates.length; i++) {
    if (Date.parse(`${dates[i]}T00:00:00Z`) - Date.parse(`${dates[i - 1]}T00:00:00Z`) !== DAY_MS) return false
  }
  return true
}

/** The two windows to compare, or null when the series is too short or the days are not consecutive. */
export function comparisonWindows<T extends { date: string }>(series: T[]): { size: number; recent: T[]; earlier: T[] } | null {
  const size = windowSize(series.length)
  if (!size) return null
  const both = series.slice(-2 * size)
  if (!consecutive(both.map(d => d.date))) return null
  return { size, earlier: both.slice(0, size), recent: both.slice(size) }
}

export function mean(values: (number | null | undefined)[]): number | null {
  const known = values.filter(finite)
  return known.length ? known.reduce((a, b) => a + b, 0) / known.length : null
}

/** The difference of the two window means, signed, one decimal; "—" without both. */
export function differenceText(earlier: number | null, recent: number | null): string {
  if (earlier === null || recent === null) return '—'
  const diff = Number((recent - earlier).toFixed(1))
  return `${diff > 0 ? '+' : ''}${diff.toFixed(1)}`
}

/** The change text of one dimension: percentage points for the return rate, else a signed percent. */
export function changeText(earlier: number | null, recent: number | null, points = false): string {
  if (earlier === null || recent === null) return '数据不足，暂不比较'
  const diff = recent - earlier
  if (points) return `${diff >= 0 ? '+' : ''}${diff.toFixed(1)} 个百分点`
  if (earlier === 0) return recent === 0 ? '两期均为 0' : `从 0 增至 ${Number(recent.toFixed(1))}`
  const pct = (diff / earlier) * 100
  return `${pct >= 0 ? '+' : ''}${pct.toFixed(1)}%`
}

export function headline(series: MonitorDay[]): string {
  const windows = comparisonWindows(series)
  const recent = windows && mean(windows.recent.map(d => d.index))
  const earlier = windows && mean(windows.earlier.map(d => d.index))
  if (!windows || recent === null || earlier === null) return '数据还不足，先观察完整趋势'
  const d = recent - earlier
  const change = Math.abs(d) < 0.05 ? '基本持平' : d > 0 ? `上升 ${d.toFixed(1)} 点` : `下降 ${Math.abs(d).toFixed(1)} 点`
  return `最近${windows.size}天综合指数均值 ${recent.toFixed(1)}，较前${windows.size}天${change}`
}
