// How the hub writes durations, changes and shares.

/** "0h", whole hours from 10 h, one decimal from 1 h, else whole minutes. */
export function formatDuration(minutes: number): string {
  const m = Number.isFinite(minutes) ? Math.max(0, minutes) : 0
  if (m === 0) return '0h'
  const hours = m / 60
  if (hours >= 10) return `${Math.round(hours)}h`
  if (hours >= 1) return `${Number(hours.toFixed(1))}h`
  return `${Math.round(m)}m`
}

/** Change in percent against the previous value, or null when there was nothing before. */
export function changePercent(now: number, before: number): number | null {
  if (!(before > 0)) return null
  return Math.round(((now - before) / before) * 100)
}

export function formatChange(change: number | null): string {
  if (change === null) return '—'
  const arrow = change > 0 ? '↑' : change < 0 ? '↓' : ''
  return `${arrow}${arrow ? ' ' : ''}${Math.abs(change)}%`
}

/** A share (0..1): "<1%" above 0 and below 1 %, else the rounded percentage. */
export function formatShare(share: number): string {
  const p = share * 100
  if (p > 0 && p < 1) return '<1%'
  return `${Math.round(p)}%`
}
