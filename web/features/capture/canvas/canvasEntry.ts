// The quick input while a canvas span is chosen: the range written in front of the text, the draft kept
// to restore on cancel, and where the popover that holds the input goes.
import { DAY_MINUTES, type Span } from './dayCanvasModel'

export const ENTRY_REFUSED_TEXT = '请先保存或清空当前多条记录 / AI 预览，再拖选新时段。'
const LEADING_RANGE = /^\s*(\d{1,2}[:：]\d{2})\s*-\s*(\d{1,2}[:：]\d{2})\s?/

export interface CanvasDraft {
  text: string
  start: string
  end: string
  /** The range last written by the canvas, so a later dismissal can tell an untouched entry. */
  lastTime: string
}

const clock = (minute: number) => {
  const m = minute >= DAY_MINUTES ? 0 : Math.round(minute)
  return `${String(Math.floor(m / 60)).padStart(2, '0')}:${String(m % 60).padStart(2, '0')}`
}

/** "HH:MM-HH:MM " for a span; 24:00 is written as 00:00, which the parser reads as the next midnight. */
export const rangePrefix = (span: Span) => `${clock(span.start)}-${clock(span.end)} `

/** The leading "HH:MM-HH:MM" of the text and what follows it, or null. */
export function leadingRange(text: string): { start: string; end: string; rest: string } | null {
  const m = LEADING_RANGE.exec(text)
  if (!m) return null
  const norm = (t: string) => t.replace('：', ':').padStart(5, '0')
  return { start: norm(m[1]!), end: norm(m[2]!), rest: text.slice(m[0].length) }
}

/** The text with its leading range replaced by (or preceded with) the given one. */
export function withRange(text: string, start: string, end: string): string {
  const rest = leadingRange(text)?.rest ?? text.replace(/^\s+/, '')
  return `${start}-${end} ${rest}`
}

export function entryRefusal(text: string, aiPreviewOpen: boolean): string | null {
  const lines = text.split(/\r?\n/).filter((l) => l.trim() !== '')
  return aiPreviewOpen || lines.length > 1 ? ENTRY_REFUSED_TEXT : null
}

/** A click outside keeps what was typed unless the entry began empty and still holds only its range. */
export function restoresOnDismiss(draft: CanvasDraft, text: string): boolean {
  if (draft.text.trim() !== '') return false
  const range = leadingRange(text)
  return range !== null && range.rest.trim() === ''
}

/** Filling a gap from the timeline: now rounded down to 15 minutes, 30 minutes long, at most to 24:00. */
export function nowSpan(nowMinute: number): Span {
  const start = Math.min(Math.floor(nowMinute / 15) * 15, DAY_MINUTES - 15)
  return { start, end: Math.min(DAY_MINUTES, start + 30) }
}

export interface Placement {
  top: number
  left: number
  width: number
  maxHeight: number
}

const MARGIN = 12
const GAP = 8
const MAX_WIDTH = 420

/** 8 px below the span, or above when below is too small and above is larger; always 12 px inside the viewport. */
export function popoverPlacement(
  anchor: { top: number; bottom: number; left: number },
  height: number,
  viewport: { width: number; height: number },
): Placement {
  const width = Math.max(0, Math.min(MAX_WIDTH, viewport.width - 2 * MARGIN))
  const maxHeight = Math.max(0, viewport.height - 2 * MARGIN)
  const shown = Math.min(height, maxHeight)
  const below = viewport.height - MARGIN - anchor.bottom
  const above = anchor.top - MARGIN
  let top = below < shown + GAP && above > below ? anchor.top - GAP - shown : anchor.bottom + GAP
  top = Math.min(Math.max(MARGIN, top), viewport.height - MARGIN - shown)
  const left = Math.min(Math.max(MARGIN, anchor.left), viewport.width - MARGIN - width)
  return { top, left, width, maxHeight }
}
