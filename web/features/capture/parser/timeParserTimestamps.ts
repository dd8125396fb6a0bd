import { getUserTimezone } from '@/core/time/userTimezone'
import { formatDate, isCalendarDate, pad2, utcMs } from '@/core/time/wallClock'
import { resolveBaseDay } from './timeParserClock'
import type { BaseDay, ParserDay } from './timeParserTypes'

// 2026年3月8日 星期日 21:00, 2026-03-08 09:00:30, 2026/3/8 9时5分
const TIMESTAMP_RE =
  /(\d{4})\s*[年\-/.]\s*(\d{1,2})\s*[月\-/.]\s*(\d{1,2})(?:\s*日)?(?:\s*(?:星期|周)\s*[一二三四五六日天])?\s*(\d{1,2})\s*[:：时]\s*(\d{1,2})(?:\s*分)?(?:\s*[:：]\s*(\d{1,2})(?:\s*秒)?)?/g
const CONNECTOR_RE = /^\s*[-–~到至]\s*$/
const LEADING_SECONDS_RE = /^(\d{1,2}[:：]\d{2})[:：]\d{2}/
const END_SECONDS_RE = /([-–到至]\s*\d{1,2}[:：]\d{2})[:：]\d{2}/

/**
 * Rewrites full timestamps to HH:MM. The first, near the start of the text, may move the base day to its date;
 * a second one joined to it by a range connector gives the end time only.
 */
export function normalizeOnDay(text: string, day: ParserDay): { text: string; day: ParserDay } {
  let out = ''
  let copied = 0
  let takenEnd = -1
  let taken = 0
  let scanned = 0
  let wall = day.wall
  for (const m of text.matchAll(TIMESTAMP_RE)) {
    const start = m.index
    const first = scanned++ === 0
    if (first ? start > 2 : taken !== 1 || !CONNECTOR_RE.test(text.slice(takenEnd, start))) continue
    const [year, month, date, hour, minute] = [1, 2, 3, 4, 5].map((i) => Number(m[i]))
    if (hour! > 23 || minute! > 59) continue
    if (taken === 0 && isCalendarDate(year!, month!, date!)) wall = utcMs(year!, month!, date!)
    // The white space after a timestamp stays, so 「09:00 3楼开会」 keeps its time apart from its text.
    out += `${text.slice(copied, start)}${pad2(hour!)}:${pad2(minute!)}`
    copied = takenEnd = start + m[0].length
    taken++
  }
  out += text.slice(copied)
  out = out.replace(LEADING_SECONDS_RE, '$1').replace(END_SECONDS_RE, '$1')
  return { text: out, day: { wall, zone: day.zone } }
}

export function normalizeInputTimestamps(
  text: string,
  base: BaseDay,
  zone: string = getUserTimezone(),
): { text: string; baseDate: string } {
  const { text: normalized, day } = normalizeOnDay(text.trim(), resolveBaseDay(base, zone))
  return { text: normalized, baseDate: formatDate(day.wall) }
}
