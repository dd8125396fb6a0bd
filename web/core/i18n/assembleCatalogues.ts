import { buildAuthMessages, buildQuickThemeMessages } from './builtNamespaces'
import { LOCALES, type LocaleCode } from './locales'
import type { MessageTree } from './messageTree'
import { expandStringTable, interfaceColumn, todoColumn } from './stringTables'

export type HandWritten = Partial<Record<LocaleCode, Record<string, MessageTree>>>

export interface CatalogueSources {
  handWritten: HandWritten
  interfaceTable: Record<string, readonly string[]>
  todoTable: Record<string, readonly string[]>
}

/** The catalogue of one locale from its hand-written namespaces and the string tables. */
export function assembleCatalogue(
  code: LocaleCode,
  own: Record<string, MessageTree>,
  interfaceTable: Record<string, readonly string[]>,
  todoTable: Record<string, readonly string[]>,
): MessageTree {
  const interface202610 = expandStringTable(interfaceTable, interfaceColumn(code))
  if (code === 'zh' || code === 'en') return { ...own, interface202610 }
  return {
    ...own,
    todo1013: expandStringTable(todoTable, todoColumn(code)),
    quickTheme: buildQuickThemeMessages(code, interfaceTable),
    auth1013: buildAuthMessages(code, interfaceTable),
    interface202610,
  }
}

/** One catalogue per locale from the hand-written namespaces and the two string tables. */
export function assembleCatalogues(sources: CatalogueSources): Record<LocaleCode, MessageTree> {
  const catalogues = {} as Record<LocaleCode, MessageTree>
  for (const { code } of LOCALES) {
    catalogues[code] = assembleCatalogue(code, sources.handWritten[code] ?? {}, sources.interfaceTable, sources.todoTable)
  }
  return catalogues
}
