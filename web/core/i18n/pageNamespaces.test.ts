import { readdirSync, readFileSync } from 'node:fs'
import { dirname, join, relative, resolve } from 'node:path'
import { fileURLToPath } from 'node:url'
import { describe, expect, it } from 'vitest'
import { otherLocaleFiles } from './localeCatalogue'
import { sourceLocaleFiles } from './sourceLocaleFiles'

// Namespaces that ship with their pages must never be missing where they are shown: every module
// that reads one imports its feature's texts module, and no file is left out of every load.
const web = resolve(dirname(fileURLToPath(import.meta.url)), '../..')

function sources(folder: string): string[] {
  return readdirSync(folder, { withFileTypes: true, recursive: true })
    .filter((entry) => entry.isFile() && /\.(ts|vue)$/.test(entry.name) && !entry.name.endsWith('.test.ts'))
    .map((entry) => join(entry.parentPath, entry.name))
}

const textsModules = sources(join(web, 'features')).filter((file) => /Texts\.ts$/.test(file))
const pageNamespaces = new Map(
  textsModules.flatMap((file) =>
    [...readFileSync(file, 'utf8').matchAll(/'@\/locales\/\*\/(\w+)\.ts'/g)].map(([, namespace]) => [namespace!, file] as const),
  ),
)
const localeFiles = readdirSync(join(web, 'locales'), { withFileTypes: true, recursive: true })
  .filter((entry) => entry.isFile() && entry.name.endsWith('.ts') && !entry.name.endsWith('.test.ts') && entry.parentPath !== join(web, 'locales'))
  .map((entry) => `/${relative(web, join(entry.parentPath, entry.name))}`)
const namespaceOf = (file: string) => file.slice(file.lastIndexOf('/') + 1, -'.ts'.length)

describe('namespaces that load with their pages', () => {
  it('are known to the texts modules', () => {
    expect([...pageNamespaces.keys()]).toEqual(expect.arrayContaining(['landing1013', 'timeRecord', 'todo1013']))
  })

  it('are left out of the entry and of the locale loads, and every other locale file is in one of them', () => {
    const loaded = [...Object.keys(sourceLocaleFiles), ...Object.keys(otherLocaleFiles)].map((file) => file.replace(/^.*\/locales\//, '/locales/'))
    expect(loaded.filter((file) => pageNamespaces.has(namespaceOf(file)))).toEqual([])
    expect(localeFiles.filter((file) => !pageNamespaces.has(namespaceOf(file))).sort()).toEqual(loaded.sort())
  })

  it('are read only by modules that import their texts module', () => {
    const missing: string[] = []
    for (const file of [...sources(join(web, 'features')), ...sources(join(web, 'core')), ...sources(join(web, 'desktop'))]) {
      const text = readFileSync(file, 'utf8')
      for (const [namespace, module] of pageNamespaces) {
        // A key path opens a string; `="todo.id"` is a template binding, not a key.
        if (file === module || !new RegExp(`(?<!=)['"\`]${namespace}\\.`).test(text)) continue
        const wanted = relative(dirname(file), module).replace(/\.ts$/, '')
        const path = wanted.startsWith('.') ? wanted : `./${wanted}`
        if (!text.includes(`import '${path}'`)) missing.push(`${relative(web, file)} reads ${namespace} without import '${path}'`)
      }
    }
    expect(missing).toEqual([])
  })
})
