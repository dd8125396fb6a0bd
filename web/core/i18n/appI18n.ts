import { watch } from 'vue'
import { createI18n } from 'vue-i18n'
import { interfaceStringTable } from '@/locales/interfaceStringTable'
import { todoStringTable } from '@/locales/todoStringTable'
import { assembleCatalogues } from './assembleCatalogues'
import { handWrittenNamespaces } from './handWrittenNamespaces'
import { documentLanguageFor, LOCALE_STORAGE_KEY, readStoredLocale, SOURCE_LOCALE, type LocaleCode } from './locales'

const browserStorage = typeof localStorage === 'undefined' ? undefined : localStorage

export const catalogues = assembleCatalogues({
  handWritten: handWrittenNamespaces(),
  interfaceTable: interfaceStringTable,
  todoTable: todoStringTable,
})

export const appI18n = createI18n({
  legacy: false,
  locale: readStoredLocale(browserStorage),
  fallbackLocale: SOURCE_LOCALE,
  messages: catalogues,
  // Falling back to zh is by design; catalogue markup is trusted build content.
  fallbackWarn: false,
  warnHtmlMessage: false,
})

watch(
  appI18n.global.locale,
  (locale) => {
    if (typeof document !== 'undefined') document.documentElement.lang = documentLanguageFor(locale)
  },
  { immediate: true },
)

/** The language pickers: switch every text now and keep the choice for later starts and other windows. */
export function chooseLocale(locale: LocaleCode): void {
  appI18n.global.locale.value = locale
  try {
    browserStorage?.setItem(LOCALE_STORAGE_KEY, locale)
  } catch {
    // Storage refused: the choice lasts for this page only.
  }
}

/** The footer's language button: Chinese and English in turn, not stored. */
export function toggleChineseEnglish(): void {
  const current = appI18n.global.locale.value
  appI18n.global.locale.value = current.startsWith('zh') ? 'en' : SOURCE_LOCALE
}
