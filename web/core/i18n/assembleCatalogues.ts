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

/** One catalogue per locale, built once at load from the hand-written namespaces and the two string tables. */
export function assembleCatalogues(sources: CatalogueSources): Record<LocaleCode, MessageTree> {
  const catalogues = {} as Record<LocaleCode, MessageTree>
  for (const { code } of LOCALES) {
    const own = sources.handWritten[code] ?? {}
    const interface202610 = expandStringTable(sources.interfaceTable, interfaceColumn(code))
    if (code === 'zh' || code === 'en') {
      catalogues[code] = { ...own, interface202610 }
    } else {
      catalogues[code] = {
        ...own,
        todo1013: expandStringTable(sources.todoTable, todoColumn(code)),
        quickTheme: buildQuickThemeMessages(code, sources.interfaceTable),
        auth1013: buildAuthMessages(code, sources.interfaceTable),
        interface202610,
      }
    }
  }
  return catalogues
}
