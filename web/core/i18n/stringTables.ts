import type { LocaleCode } from './locales'

/** Column of each locale in the interface string table. */
export const INTERFACE_TABLE_ORDER = ['zh', 'en', 'zh-TW', 'es', 'ja', 'ko'] as const satisfies readonly LocaleCode[]

/** Column of each locale in the todo string table. */
export const TODO_TABLE_ORDER = ['zh-TW', 'es', 'ja', 'ko'] as const satisfies readonly LocaleCode[]

export function interfaceColumn(locale: LocaleCode): number {
  return (INTERFACE_TABLE_ORDER as readonly string[]).indexOf(locale)
}

export function todoColumn(locale: LocaleCode): number {
  return (TODO_TABLE_ORDER as readonly string[]).indexOf(locale)
}

/** One flat namespace from a multi-locale table: every key to the string in the given column. */
export function expandStringTable(
  table: Record<string, readonly string[]>,
  column: number,
): Record<string, string> {
  const flat: Record<string, string> = {}
  for (const [key, strings] of Object.entries(table)) {
    const text = strings[column]
    if (text !== undefined) flat[key] = text
  }
  return flat
}
