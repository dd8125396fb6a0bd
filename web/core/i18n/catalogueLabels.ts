import { appI18n } from './appI18n'

/**
 * Key → text for module-level label tables: each text is looked up when read, so a table built once at
 * import follows the current locale (and stays reactive when read during a render).
 */
export function catalogueLabels<K extends string>(prefix: string, keys: readonly K[]): Readonly<Record<K, string>> {
  const labels = {} as Record<K, string>
  for (const key of keys) {
    Object.defineProperty(labels, key, { enumerable: true, get: () => appI18n.global.t(`${prefix}.${key}`) })
  }
  return Object.freeze(labels)
}
