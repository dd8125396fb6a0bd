import { appI18n } from '@/core/i18n/appI18n'

/** The text of a theme key path in the current locale (the catalogue falls back to Simplified Chinese). */
export function themeText(path: string): string {
  return appI18n.global.t(path)
}
