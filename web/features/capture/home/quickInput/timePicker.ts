// The quick input's time pair: presets, the checks of the picker and writing a range into the text.

export const TIME_PRESETS = [
  { label: '30分钟', minutes: 30 },
  { label: '1小时', minutes: 60 },
  { label: '2小时', minutes: 120 },
  { label: '3小时', minutes: 180 },
] as const

const DAY = 1440
const pad = (n: number) => String(n).padStart(2, '0')

export function toMinute(hhmm: string): number {
  const m = /^(\d{1,2}):(\d{2})$/.exec(hhmm)
  return m ? Number(m[1]) * 60 + Number(m[2]) : NaN
}

export function toHHMM(minute: number): string {
  const m = ((Math.round(minute) % DAY) + DAY) % DAY
  return `${pad(Math.floor(m / 60))}:${pad(m % 60)}`
}

/** The end of a preset after the start, wrapping past midnight. */
export function presetEnd(start: string, minutes: number): string {
  return toHHMM(toMinute(start) + minutes)
}

export interface HeldSpan {
  /** Minutes after the day's midnight; an end past midnight is above 1440. */
  start: number
  end: number
  label: string
}

/** Why the picked range cannot be used, or null. An end before the start runs past midnight. */
export function pickedRangeProblem(start: string, end: string, heldToday: readonly HeldSpan[]): string | null {
  const s = toMinute(start)
  let e = toMinute(end)
  if (Number.isNaN(s) || Number.isNaN(e)) return '请选择有效时间'
  if (s === e) return '开始时间和结束时间不能相同'
  if (e < s) e += DAY
  const clash = heldToday.find((h) => s < h.end && e > h.start)
  return clash ? `该时间段与已有记录冲突（${clash.label}），请选择其他时间` : null
}

const RANGE_AT_START = /^\s*\d{1,2}[:：]\d{2}\s*(?:-|–|—|~|到|至)\s*\d{1,2}[:：]\d{2}\s*/
const RANGE_ANYWHERE = /(\d{1,2})[:：](\d{2})\s*(?:-|–|—|~|到|至)\s*(\d{1,2})[:：](\d{2})/

/** Writes "HH:MM-HH:MM " at the start of the line holding the cursor, replacing a range already there. */
export function writeRangeAtLine(text: string, cursor: number, start: string, end: string): { text: string; cursor: number } {
  const lineStart = text.lastIndexOf('\n', Math.max(0, cursor - 1)) + 1
  const nextBreak = text.indexOf('\n', lineStart)
  const lineEnd = nextBreak === -1 ? text.length : nextBreak
  const line = text.slice(lineStart, lineEnd)
  const range = `${start}-${end} `
  const rest = line.replace(RANGE_AT_START, '')
  const written = text.slice(0, lineStart) + range + rest + text.slice(lineEnd)
  return { text: written, cursor: lineStart + range.length + rest.length }
}

/** The first time range the text holds, for the pickers to follow; null without one. */
export function rangeInText(text: string): { start: string; end: string } | null {
  const m = RANGE_ANYWHERE.exec(text)
  if (!m) return null
  const [h1, m1, h2, m2] = [Number(m[1]), Number(m[2]), Number(m[3]), Number(m[4])]
  if (h1 > 23 || h2 > 24 || m1 > 59 || m2 > 59) return null
  return { start: `${pad(h1)}:${pad(m1)}`, end: `${pad(h2 % 24)}:${pad(m2)}` }
}
