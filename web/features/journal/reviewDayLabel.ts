// Day and time words of the review display. "Today" is the user's zone's today.
import { addDays } from '@/core/time/calendarMath'
import { getUserTimezone } from '@/core/time/userTimezone'
import { formatDate, parseDate } from '@/core/time/wallClock'
import { zoneWallMs } from '@/core/time/zoneClock'

const MINUTE = 60_000
const HOUR = 60 * MINUTE
const DAY = 24 * HOUR

export function todayInZone(now = Date.now(), zone = getUserTimezone()): string {
  return formatDate(zoneWallMs(now, zone))
}

/** "今天", "昨天", or the calendar day as month, day and short weekday in the locale. */
export function reviewDayLabel(date: string, locale = 'zh-CN', now = Date.now(), zone = getUserTimezone()): string {
  const today = todayInZone(now, zone)
  if (date === today) return '今天'
  if (date === addDays(today, -1)) return '昨天'
  const ms = parseDate(date)
  if (Number.isNaN(ms)) return date
  return new Date(ms).toLocaleDateString(locale, { month: 'long', day: 'numeric', weekday: 'short', timeZone: 'UTC' })
}

/** The meta line's "last updated" words. */
export function reviewUpdatedText(value: string | undefined, now = Date.now()): string {
  if (!value) return '未知'
  if (/^\d{4}-\d{2}-\d{2}$/.test(value)) return '今天'
  const ms = Date.parse(value)
  if (Number.isNaN(ms)) return '未知'
  const ago = now - ms
  if (ago < MINUTE) return '刚刚'
  if (ago < HOUR) return `${Math.floor(ago / MINUTE)}分钟前`
  if (ago < DAY) return `${Math.floor(ago / HOUR)}小时前`
  if (ago < 7 * DAY) return `${Math.floor(ago / DAY)}天前`
  return new Date(ms).toLocaleDateString('zh-CN', { timeZone: getUserTimezone() })
}
