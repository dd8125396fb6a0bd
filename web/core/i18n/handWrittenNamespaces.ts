import { isLocaleCode, type LocaleCode } from './locales'
import type { HandWritten } from './assembleCatalogues'
import type { MessageTree } from './messageTree'

// Each hand-written namespace is its own file, web/locales/<locale>/<namespace>.ts, so that
// features add their texts without touching a shared index.

/** The locale and namespace a file of web/locales/<locale>/<namespace>.ts holds. */
export function localeFileOf(file: string): { locale: LocaleCode; namespace: string } {
  const [locale, name] = file.split('/').slice(-2)
  if (!isLocaleCode(locale!)) throw new Error(`unknown locale folder: ${file}`)
  return { locale, namespace: name!.replace(/\.ts$/, '') }
}

/** Hand-written namespaces by locale from a glob of locale files. */
export function handWrittenNamespaces(modules: Record<string, MessageTree>): HandWritten {
  const found: HandWritten = {}
  for (const [file, tree] of Object.entries(modules)) {
    const { locale, namespace } = localeFileOf(file)
    ;(found[locale] ??= {})[namespace] = tree
  }
  return found
}
