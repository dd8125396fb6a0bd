// Every theme must define the whole semantic family: a token missing in one theme silently falls
// back to classic's value there (light ink on a dark page, say).
import { readdirSync, readFileSync } from 'node:fs'
import { fileURLToPath } from 'node:url'
import { describe, expect, it } from 'vitest'
import { PALETTE_KEYS, THEME_KEYS } from '@/core/theme/themeCatalogue'

const folder = fileURLToPath(new URL('.', import.meta.url))
const css = readdirSync(folder)
  .filter((file) => file.endsWith('.css'))
  .map((file) => readFileSync(`${folder}/${file}`, 'utf8'))
  .join('\n')
  .replace(/\/\*[\s\S]*?\*\//g, '')

interface Block {
  selectors: string[]
  props: Map<string, string>
}

/** Top-level rules only: @supports and @media blocks are conditional, so they prove nothing here. */
function topLevelBlocks(text: string): Block[] {
  const found: Block[] = []
  let at = 0
  while (at < text.length) {
    const open = text.indexOf('{', at)
    if (open < 0) break
    const head = text.slice(at, open).replace(/@import[^;]*;/g, '').trim()
    let depth = 1
    let close = open + 1
    while (depth > 0 && close < text.length) {
      if (text[close] === '{') depth += 1
      if (text[close] === '}') depth -= 1
      close += 1
    }
    if (!head.startsWith('@')) {
      const props = new Map<string, string>()
      for (const decl of text.slice(open + 1, close - 1).split(';')) {
        const colon = decl.indexOf(':')
        if (colon > 0 && decl.trim().startsWith('--')) props.set(decl.slice(0, colon).trim(), decl.slice(colon + 1).trim())
      }
      found.push({ selectors: head.split(/,(?![^(]*\))/).map((sel) => sel.replace(/\s+/g, ' ').trim()), props })
    }
    at = close
  }
  return found
}

const all = topLevelBlocks(css)

/** Whether a selector targets the document element itself in this theme and palette. */
function targetsRoot(selector: string, theme: string, palette: string, plainRoot = true): boolean {
  if (selector === ':root') return plainRoot
  if (selector.replace(/\([^()]*\)/g, '()').includes(' ')) return false
  const themes = [...selector.matchAll(/data-theme='([^']+)'/g)].map((m) => m[1])
  const palettes = [...selector.matchAll(/data-liquid-palette='([^']+)'/g)].map((m) => m[1])
  const themeOk = !selector.includes(':not([data-theme])') && themes.includes(theme)
  const paletteOk = palettes.length === 0 || palettes.includes(palette)
  return selector.startsWith(':root') && themeOk && paletteOk && !selector.includes('data-bs-theme')
}

/** Names set on the document element in a theme; `plainRoot` counts the bare `:root` rules, which hold classic's colours. */
function definedNames(theme: string, palette = 'flow', plainRoot = false): Set<string> {
  const names = new Set<string>()
  for (const block of all) {
    if (block.selectors.some((s) => targetsRoot(s, theme, palette, plainRoot))) for (const name of block.props.keys()) names.add(name)
  }
  return names
}

const semantic = [
  'paper', 'surface', 'surface-2', 'hair', 'hair-2', 'ink', 'ink-2', 'ink-3', 'brand', 'brand-ink', 'brand-wash',
  'green', 'green-soft', 'clay', 'clay-soft', 'blue', 'blue-soft', 'gold', 'err', 'nav', 'nav-2', 'nav-line',
  'nav-txt', 'nav-txt-2', 'nav-hi', 'sh-1', 'sh-2', 'sh-3', 'serif', 'sans', 'cell', 'chrome', 'backdrop', 'l1', 'l2', 'l3',
].map((n) => `--bv-app-${n}`)

const scales = [
  ...[1, 2, 3, 4, 5, 6, 7].map((n) => `--bv-sp-${n}`),
  ...['xs', 'sm', 'md', 'lg', 'xl', '2xl', '3xl'].map((n) => `--bv-fs-${n}`),
  '--bv-fw-regular', '--bv-fw-medium', '--bv-fw-semibold', '--bv-lh-tight', '--bv-lh-body', '--bv-lh-input',
  '--bv-r-xs', '--bv-r-sm', '--bv-r-md', '--bv-r-pill', '--bv-ctl-sm', '--bv-ctl-md', '--bv-ctl-lg',
  '--bv-dur', '--bv-dur-fast', '--bv-ease', '--bv-sh-pop', '--bv-sh-modal', '--bv-font-ui', '--bv-font-num', '--bv-font-mono',
]

const legacy = [
  '--bv-bg-primary', '--bv-bg-secondary', '--bv-bg-tertiary', '--bv-text-primary', '--bv-text-secondary', '--bv-text-tertiary',
  '--bv-border-color', '--bv-border-hover', '--bv-primary', '--bv-primary-hover', '--bv-primary-light', '--bv-brand',
  '--bv-brand-hover', '--bv-timeline-dot', '--bv-timeline-line', '--bv-shadow-sm', '--bv-shadow-md',
]

const liquidOnly = [
  ...['accent', 'accent-ink', 'accent-wash', 'progress', 'progress-wash', 'cell', 'heat-1', 'heat-2', 'heat-3', 'heat-4', 'heat-strong-ink'].map(
    (n) => `--bv-liquid-home-${n}`,
  ),
  ...['accent', 'accent-ink', 'glow-1', 'glow-2', 'glow-3', 'glow-4', 'heat-1', 'heat-2', 'heat-3', 'heat-4', 'floor-1', 'floor-2'].map(
    (n) => `--bv-palette-${n}`,
  ),
  ...PALETTE_KEYS.map((p) => `--bv-palette-${p}-preview`),
  ...['fill', 'fill-hi', 'rim', 'spec', 'edge', 'shadow', 'blur', 'sat', 'rim-opacity', 'solid', 'sheen', 'rim-gradient', 'mask', 'lens-shadow',
    'tint', 'tint-ink', 'scrim', 'scrim-blur', 'spring', 'radius-rail', 'radius-head', 'radius-popup', 'rail-width', 'touch', 'bottom-space',
  ].map((n) => `--bv-mat-${n}`),
  '--bv-liquid-button-bg', '--bv-liquid-button-hover', '--bv-liquid-button-border', '--bv-liquid-button-ink',
  ...['work', 'learn', 'think', 'health', 'life'].map((n) => `--bv-tag-${n}`),
]

const missing = (names: Set<string>, wanted: string[]) => wanted.filter((n) => !names.has(n))

describe('design tokens', () => {
  it.each(THEME_KEYS)('%s defines every semantic colour and older neutral token of its own', (theme) => {
    expect(missing(definedNames(theme), [...semantic, ...legacy])).toEqual([])
  })

  it('defines the scales for every theme', () => {
    expect(missing(definedNames('none', 'flow', true), scales)).toEqual([])
  })

  it.each(
    (['liquid', 'liquid-night'] as const).flatMap((theme) => PALETTE_KEYS.map((palette) => [theme, palette] as const)),
  )('%s with %s defines the liquid families', (theme, palette) => {
    expect(missing(definedNames(theme, palette, true), liquidOnly)).toEqual([])
  })

  it.each([
    ['liquid', 'flow', 'rgb(91, 91, 214)'],
    ['liquid-night', 'flow', 'rgb(159, 164, 255)'],
    ['liquid', 'rose', 'rgb(174, 68, 109)'],
    ['liquid-night', 'green', 'rgb(126, 216, 182)'],
  ])('%s with %s takes the accent %s', (theme, palette, accent) => {
    const winner = all.filter((b) => b.props.has('--bv-palette-accent') && b.selectors.some((s) => targetsRoot(s, theme, palette, false))).at(-1)
    expect(winner?.props.get('--bv-palette-accent')).toBe(accent)
  })

  it('prefixes every backdrop filter for WebKitGTK', () => {
    const plain = css.match(/(?<!-webkit-)backdrop-filter:/g) ?? []
    const prefixed = css.match(/-webkit-backdrop-filter:/g) ?? []
    expect(prefixed.length).toBe(plain.length)
  })

  it('uses color-mix() only inside an @supports block', () => {
    const outside = css.replace(/@supports \(color: color-mix[^{]*\{(?:[^{}]*\{[^{}]*\})*[^{}]*\}/g, '')
    expect(outside).not.toMatch(/color-mix\(/)
  })
})
