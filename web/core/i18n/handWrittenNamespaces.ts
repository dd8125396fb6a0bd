import { isLocaleCode } from './locales'
import type { HandWritten } from './assembleCatalogues'
import type { MessageTree } from './messageTree'

// Each hand-written namespace is its own file, web/locales/<locale>/<namespace>.ts, so that
// features add their texts without touching a shared index.
const modules = import.meta.glob<MessageTree>(['@/locales/*/*.ts', '!@/locales/**/*.test.ts'], {
  eager: true,
  import: 'default',
})

export function handWrittenNamespaces(): HandWritten {
  const found: HandWritten = {}
  for (const [file, tree] of Object.entries(modules)) {
    const [locale, name] = file.split('/').slice(-2)
    const namespace = name!.replace(/\.ts$/, '')
    if (!isLocaleCode(locale!)) throw new Error(`unknown locale folder: ${file}`)
    ;(found[locale] ??= {})[namespace] = tree
  }
  return found
}
