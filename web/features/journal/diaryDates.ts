// Date words of the journal page, for calendar days "YYYY-MM-DD" (read as dates, never shifted by a zone).
import { parseDate } from '@/core/time/wallClock'

const DATE_LOCALES: Record<string, string> = { zh: 'zh-CN', 'zh-TW': 'zh-TW', en: 'en-US', ja: 'ja-JP', es: 'es-ES', ko: 'ko-KR' }

/** The date locale of an interface locale. */
export const dateLocaleOf = (locale: string): string => DATE_LOCALES[locale] ?? 'zh-CN'

const format = (date: string, locale: string, options: Intl.DateTimeFormatOptions) => {
  const ms = parseDate(date)
  return Number.isNaN(ms) ? date : new Date(ms).toLocaleDateString(locale, { ...options, timeZone: 'UTC' })
}

/** Year, long month and day: "2025年3月5日". */
export const longDate = (date: string, locale = 'zh-CN') => format(date, locale, { year: 'numeric', month: 'long', day: 'numeric' })

/** Year, long month, day and long weekday. */
export const longDateWithWeekday = (date: string, locale = 'zh-CN') =>
  format(date, locale, { year: 'numeric', month: 'long', day: 'numeric', weekday: 'long' })

/** Long month, day and long weekday: today's label on the imprint tab. */
export const dayLabel = (date: string, locale = 'zh-CN') => format(date, locale, { month: 'long', day: 'numeric', weekday: 'long' })

const WEEKDAY = ['日', '一', '二', '三', '四', '五', '六']

/** "周三" */
export function weekdayMark(date: string): string {
  const ms = parseDate(date)
  return Number.isNaN(ms) ? '' : `周${WEEKDAY[new Date(ms).getUTCDay()]}`
}
