// The heat map's 12-month window, ending at a year and month that never passes the current month.
export interface HeatWindow {
  year: number
  month: number
}

const index = (w: HeatWindow) => w.year * 12 + w.month - 1

export function moveHeatWindow(window: HeatWindow, by: -1 | 1, current: HeatWindow): HeatWindow {
  if (by === 1 && index(window) >= index(current)) return window
  const next = { year: window.year + by, month: window.month }
  return index(next) > index(current) ? { ...current } : next
}

export const isCurrentWindow = (window: HeatWindow, current: HeatWindow) => index(window) >= index(current)

/** The 12 months ending at the window, oldest first. */
export function windowMonths(window: HeatWindow): HeatWindow[] {
  return Array.from({ length: 12 }, (_, i) => {
    const k = index(window) - 11 + i
    return { year: Math.floor(k / 12), month: (k % 12) + 1 }
  })
}

export const windowRangeLabel = (window: HeatWindow) => {
  const [first, last] = [windowMonths(window)[0]!, window]
  return `${first.year}.${first.month} – ${last.year}.${last.month}`
}
