// Mouse drags on the day and week grids, where one pixel is one minute.
export type DragKind = 'move' | 'start' | 'end'

export interface MinuteSpan {
  start: number
  end: number
}

const SNAP = 15
const LAST_MINUTE = 1439

/** The span shown while dragging by `dy` pixels. */
export function dragSpan(kind: DragKind, span: MinuteSpan, dy: number): MinuteSpan {
  const delta = Math.round(dy)
  if (kind === 'move') {
    const length = span.end - span.start
    const start = Math.min(Math.max(span.start + delta, 0), Math.max(LAST_MINUTE - length, 0))
    return { start, end: start + length }
  }
  if (kind === 'start') return { start: Math.min(Math.max(span.start + delta, 0), span.end - SNAP), end: span.end }
  return { start: span.start, end: Math.max(Math.min(span.end + delta, LAST_MINUTE), span.start + SNAP) }
}

/** The span saved on release: both ends on the 15-minute grid, the end at least 15 minutes after the start. */
export function snapSpan(span: MinuteSpan): MinuteSpan {
  const start = Math.round(span.start / SNAP) * SNAP
  const end = Math.max(Math.round(span.end / SNAP) * SNAP, start + SNAP)
  return { start, end }
}

/** The minute a double click at `y` pixels starts, on the 15-minute grid, and 30 minutes after it. */
export function clickSpan(y: number): MinuteSpan {
  const start = Math.min(Math.max(Math.round(y / SNAP) * SNAP, 0), 1440 - SNAP)
  return { start, end: Math.min(start + 30, 1440) }
}

/** Drag rounding that leaves the rounded original: nothing to send. */
export const sameSpan = (a: MinuteSpan, b: MinuteSpan) => a.start === b.start && a.end === b.end
