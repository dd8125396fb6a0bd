// The Bootstrap Icons stylesheet holds a glyph rule for each of some 2,000 icons, and the entry page
// loads it on every route. In builds, keep only the glyphs whose class the app's sources name.
import { readdirSync, readFileSync } from 'node:fs'
import { join } from 'node:path'
import type { Plugin as PostcssPlugin } from 'postcss'
import type { Plugin } from 'vite'

/**
 * Icon classes the sources never spell out whole (a class put together at run time, or one that
 * arrives from the service), so the scan cannot find them. Add each such class here.
 */
export const RUNTIME_ICON_CLASSES: readonly string[] = []

const ICON_CLASS = /(?<![\w-])bi-[a-z0-9]+(?:-[a-z0-9]+)*(?![\w-])/g
const GLYPH_SELECTOR = /^\.(bi-[a-z0-9-]+)::?before$/
const ICON_SHEET = /[\\/]bootstrap-icons[\\/]/
const SOURCE_FILE = /\.(vue|ts)$/
const TEST_FILE = /\.test\.ts$/

export function iconClassesIn(text: string): string[] {
  return text.match(ICON_CLASS) ?? []
}

/** Every `bi-*` class named in the `.vue` and `.ts` files under `folder` (tests aside), plus the listed ones. */
export function usedIconClasses(folder: string, listed: readonly string[] = RUNTIME_ICON_CLASSES): Set<string> {
  const used = new Set(listed)
  for (const entry of readdirSync(folder, { recursive: true, withFileTypes: true })) {
    if (!entry.isFile() || !SOURCE_FILE.test(entry.name) || TEST_FILE.test(entry.name)) continue
    for (const name of iconClassesIn(readFileSync(join(entry.parentPath, entry.name), 'utf8'))) used.add(name)
  }
  return used
}

/** Drops the icon sheet's glyph selectors outside `used`; every other rule of any sheet stays as it is. */
export function glyphSubset(used: () => ReadonlySet<string>): PostcssPlugin {
  return {
    postcssPlugin: 'velquora-icon-glyph-subset',
    Rule(rule) {
      if (!ICON_SHEET.test(rule.source?.input.file ?? '')) return
      const kept = rule.selectors.filter((selector) => {
        const glyph = GLYPH_SELECTOR.exec(selector.trim())
        return !glyph || used().has(glyph[1]!)
      })
      if (kept.length === 0) rule.remove()
      else if (kept.length < rule.selectors.length) rule.selectors = kept
    },
  }
}

export function iconSubset(sourceFolder: string): Plugin {
  let used: Set<string> | undefined
  return {
    name: 'velquora-icon-subset',
    apply: 'build',
    config: () => ({ css: { postcss: { plugins: [glyphSubset(() => (used ??= usedIconClasses(sourceFolder)))] } } }),
    buildStart() {
      used = undefined
    },
  }
}
