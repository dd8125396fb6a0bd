// Date words of the journal page, for calendar days "YYYY-MM-DD" (read as dates, never shifted by a zone).
import './journalTexts'
import { appI18n } from '@/core/i18n/appI18n'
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

/** "周三" in zh: the short weekday of the interface language. */
export function weekdayMark(date: string): string {
  const ms = parseDate(date)
  if (Number.isNaN(ms)) return ''
  const { t } = appI18n.global
  return t('diary.days.weekday', { day: t(`diary.days.weekdayNames.${new Date(ms).getUTCDay()}`) })
}
