// Words the archive derives from an entry.
import '../journalTexts'
import { appI18n } from '@/core/i18n/appI18n'

/** The day's theme, else the first 10 characters of its text, else "今日复盘". */
export function entryTitle(theme: string | null | undefined, text: string): string {
  if (theme) return theme
  const flat = text.replace(/\s+/g, ' ').trim()
  return [...flat].slice(0, 10).join('') || appI18n.global.t('diary.archive.todayEntry')
}
