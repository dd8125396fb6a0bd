import { MINUTE_MS, wallToDate } from './timeParserClock'
import { rangeOnDay } from './timeParserRange'
import { INVALID_TIME_FORMAT, PERIOD_WORDS, type ParserDay, type PeriodWord, type TimeRange } from './timeParserTypes'

export type TimeReader = (match: RegExpExecArray, day: ParserDay) => TimeRange

export interface TimePattern {
  pattern: RegExp
  read: TimeReader
}

/** Hour on the 24-hour clock: 中午 keeps 12 and adds 12 to others; 下午, 晚上, 傍晚 add 12 below 12. */
export function adjustHourByPeriod(hour: number, period?: string | null): number {
  switch (period as PeriodWord | undefined) {
    case '中午':
      return hour === 12 ? 12 : hour + 12
    case '下午':
    case '晚上':
    case '傍晚':
      return hour < 12 ? hour + 12 : hour
    default:
      return hour
  }
}

function refuse(): never {
  throw new Error(INVALID_TIME_FORMAT)
}

// A start is a time of the day; an end may also be 24:00, the midnight that ends it.
function checkClock(h1: number, m1: number, h2: number, m2: number): void {
  if (h1 > 23 || m1 > 59 || h2 > 24 || m2 > 59 || (h2 === 24 && m2 > 0)) refuse()
}

/**
 * After a start with a period word, an end hour of 1 to 12 is read as written or 12 hours later (12 also as
 * midnight), whichever ends soonest after the start: 晚上10点到12点 ends at midnight, 上午11点到1点 at 13:00.
 */
function nearestEndHour(h1: number, m1: number, h2: number, m2: number): number {
  if (h2 < 1 || h2 > 12) return h2
  const start = h1 * 60 + m1
  const span = (hour: number) => {
    const gap = hour * 60 + m2 - start
    return gap > 0 ? gap : gap + 1440
  }
  const [asWritten, other] = h2 === 12 ? [12, 0] : [h2, h2 + 12]
  return span(other) < span(asWritten) ? other : asWritten
}

const num = (text: string | undefined) => (text === undefined ? 0 : Number(text))

function durationFrom(start: Date, amount: number, unit: string): TimeRange {
  const minutes = amount * (unit === '小时' ? 60 : 1)
  const end = new Date(start.getTime() + minutes * MINUTE_MS)
  return { startTime: start, endTime: end, duration: (end.getTime() - start.getTime()) / MINUTE_MS }
}

const PERIOD = `(${PERIOD_WORDS.join('|')})`
const NUMBER = '(\\d+(?:\\.\\d+)?)'

/** The notations in order of trial. */
export const timePatterns: readonly TimePattern[] = [
  {
    // 0920-1112
    pattern: /(\d{4})\s*[-–]\s*(\d{4})/,
    read: (m, day) => {
      const [h1, m1, h2, m2] = [m[1]!, m[2]!].flatMap((g) => [Number(g.slice(0, 2)), Number(g.slice(2))])
      if (h1! >= 24 || h2! >= 24 || m1! >= 60 || m2! >= 60) refuse()
      return rangeOnDay(day, h1!, m1!, h2!, m2!)
    },
  },
  {
    // 09:00-10:00, 09：00-10：00
    pattern: /(\d{1,2})[:：](\d{2})\s*[-–]\s*(\d{1,2})[:：](\d{2})/,
    read: (m, day) => {
      const [h1, m1, h2, m2] = [num(m[1]), num(m[2]), num(m[3]), num(m[4])]
      checkClock(h1, m1, h2, m2)
      return rangeOnDay(day, h1, m1, h2, m2)
    },
  },
  {
    // 9点到10点, 下午3点30到5点半, 8点30分到9点
    pattern: new RegExp(`${PERIOD}?(\\d{1,2})点(?:(\\d{1,2})分?)?(?:到|-)(\\d{1,2})点(?:(半)|(\\d{1,2})分?)?`),
    read: (m, day) => {
      const period = m[1]
      const h1 = adjustHourByPeriod(num(m[2]), period)
      const m1 = num(m[3])
      const m2 = m[5] ? 30 : num(m[6])
      let h2 = num(m[4])
      checkClock(h1, m1, h2, m2)
      if (period) h2 = nearestEndHour(h1, m1, h2, m2)
      return rangeOnDay(day, h1, m1, h2, m2)
    },
  },
  {
    // 9点30 到 10点30, 9:30到10:30
    pattern: /(\d{1,2})[点:：](\d{2})\s*(?:到|-)\s*(\d{1,2})[点:：](\d{2})/,
    read: (m, day) => {
      const [h1, m1, h2, m2] = [num(m[1]), num(m[2]), num(m[3]), num(m[4])]
      checkClock(h1, m1, h2, m2)
      return rangeOnDay(day, h1, m1, h2, m2)
    },
  },
  {
    // 2小时, 1.5个小时, 40分钟: from now
    pattern: new RegExp(`${NUMBER}个?(小时|分钟)`),
    read: (m) => durationFrom(new Date(), num(m[1]), m[2]!),
  },
  {
    // 从9点开始2小时
    pattern: new RegExp(`从(\\d{1,2})点(?:(\\d{2})分)?开始${NUMBER}个?(小时|分钟)`),
    read: (m, day) => {
      const [h, mi] = [num(m[1]), num(m[2])]
      checkClock(h, mi, 0, 0)
      return durationFrom(wallToDate(day.wall + (h * 60 + mi) * MINUTE_MS, day.zone), num(m[3]), m[4]!)
    },
  },
]

const BARE_DURATION_RE = /^\d+(?:\.\d+)?个?(?:小时|分钟)$/
const PREFIX_NOISE_RE = /[\s()（）、，。！？,.!?]/g
const WAITING_WORDS = ['提前', '等待', '等了', '花了', '过了', '用了', '大约', '约', '差不多']

const charCount = (text: string) => [...text].length

/** Whether a match stands where a record's time may stand: near the start of the text. */
export function passesPosition(text: string, match: RegExpExecArray): boolean {
  const prefix = charCount(text.slice(0, match.index).trim().replace(PREFIX_NOISE_RE, ''))
  const at = charCount(text.slice(0, match.index))
  if (BARE_DURATION_RE.test(match[0])) {
    return prefix <= 2 && at <= 5 && !WAITING_WORDS.some((word) => text.startsWith(word))
  }
  return prefix <= 10 && at <= 50
}
