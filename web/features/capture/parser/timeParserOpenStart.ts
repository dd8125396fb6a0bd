import { getUserTimezone } from '@/core/time/userTimezone'
import { MINUTE_MS, resolveBaseDay, wallToDate } from './timeParserClock'
import { adjustHourByPeriod } from './timeParserPatterns'
import { PERIOD_WORDS, type BaseDay, type ParserDay } from './timeParserTypes'

const OPEN_START_RE = new RegExp(
  `^(${PERIOD_WORDS.join('|')})?\\s*(\\d{1,2})\\s*(?:[:：]\\s*(\\d{2})|点\\s*(?:(半)|(\\d{1,2})\\s*分?)?)(?![\\d:：])\\s*`,
)
// What follows a lone start must not be the rest of a range no pattern took: a connector or another time.
// Other text may begin with a digit (「09:00 3楼开会」).
const RANGE_REST_RE = /^(?:[到至\-–~]|\d{1,2}\s*[:：点时]|\d{4}(?!\d))/

export function openStartOnDay(text: string, day: ParserDay): { startTime: Date; content: string } | null {
  const trimmed = text.trim()
  const m = OPEN_START_RE.exec(trimmed)
  if (!m) return null
  const hour = adjustHourByPeriod(Number(m[2]), m[1])
  const minute = m[4] ? 30 : Number(m[3] ?? m[5] ?? 0)
  if (hour > 23 || minute > 59) return null
  const content = trimmed.slice(m[0].length).trim()
  if (!content || RANGE_REST_RE.test(content)) return null
  return { startTime: wallToDate(day.wall + (hour * 60 + minute) * MINUTE_MS, day.zone), content }
}

/** A text that names only when it began: 「晚上8点 跑步」. */
export function parseOpenStart(
  text: string,
  base: BaseDay,
  zone: string = getUserTimezone(),
): { startTime: Date; content: string } | null {
  return openStartOnDay(text, resolveBaseDay(base, zone))
}
