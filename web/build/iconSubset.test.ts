import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs'
import { tmpdir } from 'node:os'
import { join } from 'node:path'
import { fileURLToPath } from 'node:url'
import { preprocessCSS, resolveConfig } from 'vite'
import { afterAll, describe, expect, it } from 'vitest'
import { iconClassesIn, iconSubset, usedIconClasses } from './iconSubset'

const webRoot = fileURLToPath(new URL('..', import.meta.url))

async function subset(css: string, file: string, sources = webRoot): Promise<string> {
  const config = await resolveConfig({ configFile: false, root: webRoot, plugins: [iconSubset(sources)] }, 'build')
  return (await preprocessCSS(css, file, config)).code
}

const glyphs = (css: string) => [...css.matchAll(/\.(bi-[a-z0-9-]+)::?before/g)].map((m) => m[1]).sort()

describe('finding the icon classes the sources name', () => {
  it.each([
    ['a static class', '<i class="bi bi-x-lg"></i>', ['bi-x-lg']],
    ['a bound class list', `:class="['bi', open ? 'bi-chevron-up' : 'bi-chevron-down']"`, ['bi-chevron-up', 'bi-chevron-down']],
    ['a value in a table', "{ icon: 'bi-check2-square' }, { icon: \"bi-0-circle\" }", ['bi-check2-square', 'bi-0-circle']],
    ['not part of a longer word', 'abi-foo kebabi-bar bi-ok_', []],
  ])('%s', (_name, text, names) => {
    expect(iconClassesIn(text)).toEqual(names)
  })

  const folder = mkdtempSync(join(tmpdir(), 'icons-'))
  afterAll(() => rmSync(folder, { recursive: true, force: true }))

  it('reads .vue and .ts files in every subfolder, adds the listed ones and skips tests and other files', () => {
    mkdirSync(join(folder, 'features/todos'), { recursive: true })
    writeFileSync(join(folder, 'App.vue'), '<i class="bi bi-house"></i>')
    writeFileSync(join(folder, 'features/todos/rows.ts'), "export const icon = 'bi-trash'")
    writeFileSync(join(folder, 'features/todos/notes.md'), 'bi-alarm')
    writeFileSync(join(folder, 'features/todos/rows.test.ts'), "expect(icon).toBe('bi-bug')")
    expect([...usedIconClasses(folder, ['bi-cloud'])].sort()).toEqual(['bi-cloud', 'bi-house', 'bi-trash'])
  })
})

describe('subsetting the icon stylesheet', () => {
  it('keeps exactly the glyphs the app names, with the font face and the shared base rule', async () => {
    const css = await subset("@import 'bootstrap-icons/font/bootstrap-icons.min.css';", join(webRoot, 'core/styles/probe.css'))
    const used = [...usedIconClasses(webRoot)].sort()
    // A used class without a glyph is a misspelt icon: it would render as nothing.
    expect(glyphs(css)).toEqual(used)
    expect(css).toMatch(/@font-face\s*\{[^}]*bootstrap-icons/)
    expect(css).toMatch(/\[class\^="?bi-"?\]::?before/)
  })

  it('leaves rules of other stylesheets alone, and keeps a used glyph in a shared rule', async () => {
    const folder = mkdtempSync(join(tmpdir(), 'icons-'))
    try {
      writeFileSync(join(folder, 'View.vue'), '<i class="bi bi-star"></i>')
      const sheet = '.bi-star::before { content: "a" } .bi-moon::before, .bi-star::before { content: "b" } .bi-sun::before { content: "c" }'
      const iconSheet = await subset(sheet, join(folder, 'node_modules/bootstrap-icons/font/icons.css'), folder)
      expect(iconSheet.replace(/\s+/g, ' ')).toContain('.bi-star::before { content: "b" }')
      expect(glyphs(iconSheet)).toEqual(['bi-star', 'bi-star'])
      expect(glyphs(await subset(sheet, join(folder, 'app.css'), folder))).toEqual(['bi-moon', 'bi-star', 'bi-star', 'bi-sun'])
    } finally {
      rmSync(folder, { recursive: true, force: true })
    }
  })
})
