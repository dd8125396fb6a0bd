// The day canvas as numbers: record parts clipped to the day, gaps, folds, the piecewise axis, minute ↔
// position in both orders, 15-minute snapping and whether a chosen span may be recorded. Minutes are wall
// minutes of the selected date in the user's zone (0 to 1440); no Vue and no DOM here.
import { parseTimeValue } from '@/core/time/offsetRule'
import { MINUTE_MS, parseDate } from '@/core/time/wallClock'
import { zoneWallMs } from '@/core/time/zoneClock'
import { NONEXISTENT_TIME_TEXT, zoneLocalToIso } from '@/core/time/zoneConversion'
import { addDays } from '@/core/time/calendarMath'

export const DAY_MINUTES = 1440
export const SNAP_MINUTES = 15
export const GAP_MIN_MINUTES = 30
const RECORD_FOLD_MINUTES = 180
const EARLY_FOLD_BEFORE = 360
const EARLY_FOLD_LONGER_THAN = 60
export const FOLD_ROW_PX = 54
const PX_PER_HOUR = 52
const ROW_MIN_PX = 30

export type AxisOrder = 'asc' | 'desc'

export interface Span {
  start: number
  end: number
}

export interface CanvasRecord {
  id: number
  start_time: string
  end_time: string
}

export interface RecordPart<R extends CanvasRecord = CanvasRecord> extends Span {
  record: R
}

export interface Fold extends Span {
  key: string
  kind: 'record' | 'early'
}

export interface AxisRow extends Span {
  top: number
  height: number
  fold?: Fold
}

export interface Axis {
  rows: AxisRow[]
  height: number
}

/** The record's part on the date: 0 when it began earlier, 1440 when it ends later; null when it misses the day. */
export function recordPart<R extends CanvasRecord>(record: R, date: string, zone: string): RecordPart<R> | null {
  const startMs = parseTimeValue(record.start_time)
  const endMs = parseTimeValue(record.end_time)
  if (!Number.isFinite(startMs) || !Number.isFinite(endMs) || endMs <= startMs) return null
  const dayWall = parseDate(date)
  const startWall = (zoneWallMs(startMs, zone) - dayWall) / MINUTE_MS
  const endWall = (zoneWallMs(endMs, zone) - dayWall) / MINUTE_MS
  if (endWall <= 0 || startWall >= DAY_MINUTES) return null
  const start = Math.max(0, startWall)
  const end = Math.min(DAY_MINUTES, endWall)
  return end > start ? { start, end, record } : null
}

export function dayParts<R extends CanvasRecord>(records: readonly R[], date: string, zone: string): RecordPart<R>[] {
  return records
    .map((r) => recordPart(r, date, zone))
    .filter((p): p is RecordPart<R> => p !== null)
    .sort((a, b) => a.start - b.start || a.end - b.end)
}

/** Every stretch between 0 and 1440 that no part covers, short ones included. */
export function uncovered(parts: readonly Span[]): Span[] {
  const stretches: Span[] = []
  let cursor = 0
  for (const part of [...parts].sort((a, b) => a.start - b.start)) {
    if (part.start > cursor) stretches.push({ start: cursor, end: part.start })
    cursor = Math.max(cursor, part.end)
  }
  if (cursor < DAY_MINUTES) stretches.push({ start: cursor, end: DAY_MINUTES })
  return stretches
}

export function gaps(parts: readonly Span[]): Span[] {
  return uncovered(parts).filter((s) => s.end - s.start >= GAP_MIN_MINUTES)
}

const overlapsSpan = (a: Span, b: Span) => a.start < b.end && b.start < a.end

/** The folds still closed: long lone records and long empty stretches before 06:00. */
export function folds(parts: readonly RecordPart[], expanded: ReadonlySet<string>, enabled = true): Fold[] {
  if (!enabled) return []
  const list: Fold[] = []
  for (const part of parts) {
    if (part.end - part.start < RECORD_FOLD_MINUTES) continue
    const alone = parts.every((other) => other === part || !overlapsSpan(other, part))
    if (alone) list.push({ start: part.start, end: part.end, key: `record-${part.record.id}`, kind: 'record' })
  }
  for (const gap of gaps(parts)) {
    const end = Math.min(gap.end, EARLY_FOLD_BEFORE)
    if (end - gap.start > EARLY_FOLD_LONGER_THAN) list.push({ start: gap.start, end, key: `early-${gap.start}-${end}`, kind: 'early' })
  }
  return list.filter((f) => !expanded.has(f.key)).sort((a, b) => a.start - b.start)
}

export function buildAxis(parts: readonly Span[], closed: readonly Fold[]): Axis {
  const inside = (m: number) => closed.some((f) => m > f.start && m < f.end)
  const ticks = new Set<number>([0, DAY_MINUTES])
  for (const s of [...parts, ...closed]) {
    ticks.add(s.start)
    ticks.add(s.end)
  }
  const sorted = [...ticks].filter((m) => !inside(m)).sort((a, b) => a - b)
  const rows: AxisRow[] = []
  let top = 0
  for (let i = 0; i + 1 < sorted.length; i++) {
    const start = sorted[i]!
    const end = sorted[i + 1]!
    const fold = closed.find((f) => f.start === start && f.end === end)
    const height = fold ? FOLD_ROW_PX : Math.max(ROW_MIN_PX, ((end - start) * PX_PER_HOUR) / 60)
    rows.push({ start, end, top, height, ...(fold ? { fold } : {}) })
    top += height
  }
  return { rows, height: top }
}

/** The distance of a minute from the axis start: the top for "asc", the bottom for "desc". */
export function positionOf(minute: number, axis: Axis, order: AxisOrder = 'asc'): number {
  const m = Math.min(DAY_MINUTES, Math.max(0, minute))
  const row = axis.rows.find((r) => m <= r.end) ?? axis.rows.at(-1)!
  const fromStart = row.top + ((m - row.start) / (row.end - row.start)) * row.height
  return order === 'desc' ? axis.height - fromStart : fromStart
}

export function minuteAt(position: number, axis: Axis, order: AxisOrder = 'asc'): number {
  const p = Math.min(axis.height, Math.max(0, order === 'desc' ? axis.height - position : position))
  const row = axis.rows.find((r) => p <= r.top + r.height) ?? axis.rows.at(-1)!
  return row.start + ((p - row.top) / row.height) * (row.end - row.start)
}

export const snap = (minute: number) =>
  Math.min(DAY_MINUTES, Math.max(0, Math.round(minute / SNAP_MINUTES) * SNAP_MINUTES))

/** The span of a drag: both ends snapped and ordered; equal ends give 15 minutes (23:45–24:00 at the end). */
export function dragSpan(fromMinute: number, toMinute: number): Span {
  const a = snap(fromMinute)
  const b = snap(toMinute)
  if (a === b) return a >= DAY_MINUTES ? { start: DAY_MINUTES - SNAP_MINUTES, end: DAY_MINUTES } : { start: a, end: a + SNAP_MINUTES }
  return { start: Math.min(a, b), end: Math.max(a, b) }
}

/** A click on empty time: 30 minutes from the snapped start, at most to 24:00. */
export function clickSpan(minute: number): Span {
  const start = Math.min(snap(minute), DAY_MINUTES - SNAP_MINUTES)
  return { start, end: Math.min(DAY_MINUTES, start + GAP_MIN_MINUTES) }
}

/** A gap chosen whole: its start rounded up and its end down to whole minutes. */
export const gapSpan = (gap: Span): Span => ({ start: Math.ceil(gap.start), end: Math.floor(gap.end) })

/** Whether a drag may start there: its 15 minutes must not reach into a record. */
export function startsOnRecord(minute: number, parts: readonly Span[]): boolean {
  const start = Math.min(snap(minute), DAY_MINUTES - SNAP_MINUTES)
  const slot = { start, end: start + SNAP_MINUTES }
  return parts.some((p) => overlapsSpan(p, slot))
}

/** The chosen span moved by the pointer's change, snapped, keeping its length inside the day. */
export function moveSpan(span: Span, deltaMinutes: number): Span {
  const length = span.end - span.start
  const start = Math.min(DAY_MINUTES - length, Math.max(0, span.start + Math.round(deltaMinutes / SNAP_MINUTES) * SNAP_MINUTES))
  return { start, end: start + length }
}

export const clockText = (minute: number) => {
  const m = Math.round(minute)
  return `${String(Math.floor(m / 60)).padStart(2, '0')}:${String(m % 60).padStart(2, '0')}`
}

/** The span's instants in the zone (24:00 is the next day's 00:00); throws when a wall time does not exist. */
export function spanInstants(span: Span, date: string, zone: string): { startTime: string; endTime: string } {
  const wall = (minute: number) =>
    minute >= DAY_MINUTES ? `${addDays(date, 1)}T00:00` : `${date}T${clockText(minute)}`
  return { startTime: zoneLocalToIso(wall(span.start), zone), endTime: zoneLocalToIso(wall(span.end), zone) }
}

export const SPAN_FOLDED_TEXT = '先点击展开这段留白，再拖选时间。'
export const SPAN_TAKEN_TEXT = '这个时段已有记录，请选择其他留白。'
export const SPAN_MISSING_TEXT = '这个时段在当前时区不存在，请调整起止时间。'

/** Why the span cannot be chosen, or null: a closed early fold, a clock change, or a held record. */
export function spanRefusal(
  span: Span,
  context: { date: string; zone: string; closed: readonly Fold[]; occupied: readonly CanvasRecord[] },
): string | null {
  if (context.closed.some((f) => f.kind === 'early' && overlapsSpan(f, span))) return SPAN_FOLDED_TEXT
  let instants: { startTime: string; endTime: string }
  try {
    instants = spanInstants(span, context.date, context.zone)
  } catch (error) {
    if ((error as Error).message === NONEXISTENT_TIME_TEXT) return SPAN_MISSING_TEXT
    throw error
  }
  const start = Date.parse(instants.startTime)
  const end = Date.parse(instants.endTime)
  const taken = context.occupied.some((r) => {
    const a = parseTimeValue(r.start_time)
    const b = parseTimeValue(r.end_time)
    return b > a && a < end && start < b
  })
  return taken ? SPAN_TAKEN_TEXT : null
}

/** Where gaps end: the whole day in the past, now for today, nothing for a future day. */
export function dayLimit(date: string, today: string, nowMinute: number): number {
  if (date < today) return DAY_MINUTES
  return date === today ? nowMinute : 0
}

function minusFolds(span: Span, closed: readonly Fold[]): Span[] {
  let pieces = [span]
  for (const f of closed.filter((c) => c.kind === 'early')) {
    pieces = pieces.flatMap((p) =>
      overlapsSpan(p, f) ? [{ start: p.start, end: f.start }, { start: f.end, end: p.end }].filter((q) => q.end > q.start) : [p],
    )
  }
  return pieces
}

/** The gap buttons and the short unrecorded stretches (hint labels) up to the day's limit, outside the folds. */
export function emptyStretches(parts: readonly Span[], closed: readonly Fold[], limit: number): { gaps: Span[]; hints: Span[] } {
  const found = { gaps: [] as Span[], hints: [] as Span[] }
  for (const stretch of uncovered(parts)) {
    const cut = { start: stretch.start, end: Math.min(stretch.end, limit) }
    if (cut.end <= cut.start) continue
    for (const piece of minusFolds(cut, closed)) {
      ;(piece.end - piece.start >= GAP_MIN_MINUTES ? found.gaps : found.hints).push(piece)
    }
  }
  return found
}

/** "{n}分钟", "{h}小时" or "{h}小时{m}分钟". */
export function durationText(minutes: number): string {
  const total = Math.round(minutes)
  const h = Math.floor(total / 60)
  const m = total % 60
  if (h === 0) return `${m}分钟`
  return m === 0 ? `${h}小时` : `${h}小时${m}分钟`
}

/** Whether the content already names the tag after "#" or "＃", not running on into a longer name. */
export function contentNamesTag(content: string, tag: string): boolean {
  for (const mark of ['#', '＃']) {
    let at = content.indexOf(mark + tag)
    while (at !== -1) {
      const next = content[at + mark.length + tag.length]
      if (next === undefined || !/[\p{L}\p{N}_/.-]/u.test(next)) return true
      at = content.indexOf(mark + tag, at + 1)
    }
  }
  return false
}

/** The canvas height: 260 px for an empty day, else the axis up to the latest point plus 20, within 260–640. */
export function visibleHeight(axis: Axis, latestMinute: number | null): number {
  if (latestMinute === null) return 260
  return Math.min(640, Math.max(260, positionOf(latestMinute, axis) + 20))
}
