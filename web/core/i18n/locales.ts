// The six interface languages, in the order the language pickers list them.
export const LOCALES = [
  { code: 'zh', name: '简体中文' },
  { code: 'zh-TW', name: '繁體中文' },
  { code: 'en', name: 'English' },
  { code: 'ja', name: '日本語' },
  { code: 'es', name: 'Español' },
  { code: 'ko', name: '한국어' },
] as const

export type LocaleCode = (typeof LOCALES)[number]['code']

/** The source language: the default, and where every missing text falls back to. */
export const SOURCE_LOCALE = 'zh' satisfies LocaleCode

export const LOCALE_STORAGE_KEY = 'bv-lang'

export function isLocaleCode(value: string): value is LocaleCode {
  return LOCALES.some((locale) => locale.code === value)
}

/** The `lang` attribute of the document for a locale; an unknown stored value is used as it stands. */
export function documentLanguageFor(locale: string): string {
  return locale === SOURCE_LOCALE ? 'zh-CN' : locale
}

/** The locale a page starts in: whatever the pickers stored, else the source language. */
export function readStoredLocale(storage: Pick<Storage, 'getItem'> | undefined): string {
  try {
    return storage?.getItem(LOCALE_STORAGE_KEY) || SOURCE_LOCALE
  } catch {
    return SOURCE_LOCALE
  }
}
