// The entry needs only the source locale's column of the interface string table: this virtual module holds that
// column alone, so the other five columns load with their locales instead of with every first page. The table is a
// dependency of the config, so the dev server restarts when it changes.
import type { Plugin } from 'vite'
import { INTERFACE_TABLE_ORDER } from '../core/i18n/stringTables'
import { interfaceStringTable } from '../locales/interfaceStringTable'

export const SOURCE_INTERFACE_STRINGS = 'virtual:source-interface-strings'

export function sourceInterfaceStrings(): Plugin {
  const resolved = `\0${SOURCE_INTERFACE_STRINGS}`
  const column = INTERFACE_TABLE_ORDER.indexOf('zh')
  const strings = Object.fromEntries(Object.entries(interfaceStringTable).map(([key, row]) => [key, row[column]]))
  return {
    name: 'velquora-source-interface-strings',
    resolveId: (id) => (id === SOURCE_INTERFACE_STRINGS ? resolved : undefined),
    load: (id) => (id === resolved ? `export default ${JSON.stringify(strings)}` : undefined),
  }
}
