// Day and time words of the review display. "Today" is the user's zone's today.
import './journalTexts'
import { appI18n } from '@/core/i18n/appI18n'
import { addDays } from '@/core/time/calendarMath'
import { getUserTimezone } from '@/core/time/userTimezone'
import { formatDate, parseDate } from '@/core/time/wallClock'
import { zoneWallMs } from '@/core/time/zoneClock'

const MINUTE = 60_000
const HOUR = 60 * MINUTE
const DAY = 24 * HOUR
const { t } = appI18n.global

export function todayInZone(now = Date.now(), zone = getUserTimezone()): string {
  return formatDate(zoneWallMs(now, zone))
}

/** "今天", "昨天", or the calendar day as month, day and short weekday in the locale. */
export function reviewDayLabel(date: string, locale = 'zh-CN', now = Date.now(), zone = getUserTimezone()): string {
  const today = todayInZone(now, zone)
  if (date === today) return t('diary.days.today')
  if (date === addDays(today, -1)) return t('diary.days.yesterday')
  const ms = parseDate(date)
  if (Number.isNaN(ms)) return date
  return new Date(ms).toLocaleDateString(locale, { month: 'long', day: 'numeric', weekday: 'short', timeZone: 'UTC' })
}

/** The meta line's "last updated" words. */
export function reviewUpdatedText(value: string | undefined, now = Date.now()): string {
  if (!value) return t('diary.days.unknown')
  if (/^\d{4}-\d{2}-\d{2}$/.test(value)) return t('diary.days.today')
  const ms = Date.parse(value)
  if (Number.isNaN(ms)) return t('diary.days.unknown')
  const ago = now - ms
  if (ago < MINUTE) return t('diary.days.justNow')
  if (ago < HOUR) return t('diary.days.minutesAgo', { n: Math.floor(ago / MINUTE) })
  if (ago < DAY) return t('diary.days.hoursAgo', { n: Math.floor(ago / HOUR) })
  if (ago < 7 * DAY) return t('diary.days.daysAgo', { n: Math.floor(ago / DAY) })
  return new Date(ms).toLocaleDateString('zh-CN', { timeZone: getUserTimezone() })
}
