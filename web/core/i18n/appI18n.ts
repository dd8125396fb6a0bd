import { watch } from 'vue'
import { createI18n } from 'vue-i18n'
import sourceInterfaceStrings from 'virtual:source-interface-strings'
import { handWrittenNamespaces, localeFileOf } from './handWrittenNamespaces'
import { sourceLocaleFiles } from './sourceLocaleFiles'
import { documentLanguageFor, isLocaleCode, LOCALE_STORAGE_KEY, readStoredLocale, SOURCE_LOCALE, type LocaleCode } from './locales'
import type { MessageTree } from './messageTree'

const browserStorage = typeof localStorage === 'undefined' ? undefined : localStorage

// The source catalogue as assembleCatalogue builds it, from the table's zh column alone: the whole table (and
// the builders) come with the other locales.
const sourceCatalogue: MessageTree = { ...handWrittenNamespaces(sourceLocaleFiles).zh, interface202610: sourceInterfaceStrings }

export const appI18n = createI18n({
  legacy: false,
  locale: readStoredLocale(browserStorage),
  fallbackLocale: SOURCE_LOCALE,
  messages: { [SOURCE_LOCALE]: sourceCatalogue } as Record<string, MessageTree>,
  // Falling back to zh is by design; catalogue markup is trusted build content.
  fallbackWarn: false,
  warnHtmlMessage: false,
})

const loads = new Map<LocaleCode, Promise<void>>()

watch(
  appI18n.global.locale,
  (locale) => {
    if (typeof document !== 'undefined') document.documentElement.lang = documentLanguageFor(locale)
    // A locale set directly, not through the pickers, still gets its texts (they show once loaded).
    loadLocale(locale).catch(() => undefined)
  },
  { immediate: true },
)

/** Brings a locale's catalogue in (once); the source locale is always there, an unknown value has none. */
export function loadLocale(locale: string): Promise<void> {
  if (!isLocaleCode(locale) || locale === SOURCE_LOCALE) return Promise.resolve()
  let load = loads.get(locale)
  if (!load) {
    load = import('./localeCatalogue')
      .then(({ loadLocaleCatalogue }) => loadLocaleCatalogue(locale))
      .then((catalogue) => appI18n.global.mergeLocaleMessage(locale, catalogue))
    // A failed load is tried again at the next choice.
    load.catch(() => loads.delete(locale))
    loads.set(locale, load)
  }
  return load
}

/** Adds namespaces that ship with the pages that show them, every locale of each, from a glob of locale files. */
export function addPageNamespaces(files: Record<string, MessageTree>): void {
  for (const [file, tree] of Object.entries(files)) {
    const { locale, namespace } = localeFileOf(file)
    appI18n.global.mergeLocaleMessage(locale, { [namespace]: tree })
  }
}

let latestChoice = 0

/** Switches once the locale's texts are in; of quick successive choices the last one wins. */
async function switchTo(locale: string): Promise<void> {
  const mine = ++latestChoice
  try {
    await loadLocale(locale)
  } catch (error) {
    console.error('读取界面语言失败:', error instanceof Error ? error.message : String(error))
  }
  if (mine === latestChoice) appI18n.global.locale.value = locale
}

/** The language pickers: switch every text and keep the choice for later starts and other windows. */
export function chooseLocale(locale: LocaleCode): Promise<void> {
  try {
    browserStorage?.setItem(LOCALE_STORAGE_KEY, locale)
  } catch {
    // Storage refused: the choice lasts for this page only.
  }
  return switchTo(locale)
}

/** The footer's language button: Chinese and English in turn, not stored. */
export function toggleChineseEnglish(): Promise<void> {
  return switchTo(appI18n.global.locale.value.startsWith('zh') ? 'en' : SOURCE_LOCALE)
}
