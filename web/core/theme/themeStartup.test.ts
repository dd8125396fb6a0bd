// @vitest-environment happy-dom
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { migrateTheme, normalizePalette } from './themeCatalogue'
import { restoreTheme } from './themeStartup'
import { resetThemeStateForTests, themeState } from './themeState'

const INTRO = 'brevana-theme-intro-20261015'
const BEFORE = 'brevana-theme-before-intro-20261015'

function freshPage(stored: Record<string, string>): void {
  localStorage.clear()
  for (const [key, value] of Object.entries(stored)) localStorage.setItem(key, value)
  resetThemeStateForTests()
  for (const name of ['data-theme', 'data-bs-theme', 'data-liquid-palette', 'data-reduce-transparency']) {
    document.documentElement.removeAttribute(name)
  }
}

function attr(name: string): string | null {
  return document.documentElement.getAttribute(name)
}

describe('migrateTheme', () => {
  it.each([
    ['light', 'classic'],
    ['dark', 'night'],
    ['night', 'night'],
    ['liquid-night', 'liquid-night'],
    ['ink', 'ink'],
    ['sepia', 'liquid'],
    ['', 'liquid'],
    [null, 'liquid'],
    ['Night', 'liquid'],
  ])('reads %j as %s', (stored, theme) => {
    expect(migrateTheme(stored)).toBe(theme)
  })

  it.each([
    ['rose', 'rose'],
    ['flow', 'flow'],
    ['pink', 'flow'],
    [null, 'flow'],
  ])('reads palette %j as %s', (stored, palette) => {
    expect(normalizePalette(stored)).toBe(palette)
  })
})

describe('theme start-up', () => {
  beforeEach(() => freshPage({}))

  it.each([
    {
      name: 'nothing stored: liquid and flow, no notice',
      stored: {},
      theme: 'liquid', palette: 'flow', notice: false,
      before: { theme: null, palette: null },
    },
    {
      name: '"dark" stored before the redesign: moved to liquid with the notice',
      stored: { 'brevana-theme': 'dark' },
      theme: 'liquid', palette: 'flow', notice: true,
      before: { theme: 'dark', palette: null },
    },
    {
      name: 'a chosen theme and palette are remembered before the move',
      stored: { 'brevana-theme': 'ink', 'brevana-liquid-palette': 'rose' },
      theme: 'liquid', palette: 'flow', notice: true,
      before: { theme: 'ink', palette: 'rose' },
    },
    {
      name: 'an earlier before-intro record is never overwritten',
      stored: { 'brevana-theme': 'night', [BEFORE]: '{"theme":"light","palette":null}' },
      theme: 'liquid', palette: 'flow', notice: true,
      before: { theme: 'light', palette: null },
    },
  ])('first start after the redesign, $name', ({ stored, theme, palette, notice, before }) => {
    freshPage(stored as Record<string, string>)
    restoreTheme()

    expect(themeState.theme.value).toBe(theme)
    expect(themeState.liquidPalette.value).toBe(palette)
    expect(themeState.introVisible.value).toBe(notice)
    expect(JSON.parse(localStorage.getItem(BEFORE)!)).toEqual(before)
    expect(localStorage.getItem(INTRO)).toBe('done')
    expect(localStorage.getItem('brevana-theme')).toBe('liquid')
    expect(localStorage.getItem('brevana-liquid-palette')).toBe('flow')
  })

  it.each([
    ['dark', null, 'night', 'flow'],
    ['light', 'rose', 'classic', 'rose'],
    ['sepia', 'blue', 'liquid', 'blue'],
    ['mist', 'neon', 'mist', 'flow'],
    [null, null, 'liquid', 'flow'],
  ])('after the redesign reads stored %j / %j as %s / %s without a notice', (storedTheme, storedPalette, theme, palette) => {
    const stored: Record<string, string> = { [INTRO]: 'done' }
    if (storedTheme !== null) stored['brevana-theme'] = storedTheme
    if (storedPalette !== null) stored['brevana-liquid-palette'] = storedPalette
    freshPage(stored)
    restoreTheme()

    expect(themeState.theme.value).toBe(theme)
    expect(themeState.liquidPalette.value).toBe(palette)
    expect(themeState.introVisible.value).toBe(false)
  })

  it('shows the notice once: a reload after the move keeps liquid and shows nothing', () => {
    freshPage({ 'brevana-theme': 'dark' })
    restoreTheme()
    expect(themeState.introVisible.value).toBe(true)

    const afterFirst = { ...localStorage } as Record<string, string>
    freshPage(afterFirst)
    restoreTheme()
    expect(themeState.introVisible.value).toBe(false)
    expect(themeState.theme.value).toBe('liquid')
    expect(JSON.parse(localStorage.getItem(BEFORE)!)).toEqual({ theme: 'dark', palette: null })
  })

  it('does the storage work once per page and applies the attributes on every call', () => {
    freshPage({ [INTRO]: 'done', 'brevana-theme': 'night' })
    restoreTheme()
    localStorage.setItem('brevana-theme', 'classic')
    document.documentElement.removeAttribute('data-theme')
    restoreTheme()
    expect(themeState.theme.value).toBe('night')
    expect(attr('data-theme')).toBe('night')
  })

  it.each([
    ['night', 'rose', 'dark'],
    ['liquid-night', 'blue', 'dark'],
    ['liquid', 'green', null],
    ['classic', 'purple', null],
  ])('marks the document for %s with palette %s: data-bs-theme %j', (theme, palette, bsTheme) => {
    freshPage({ [INTRO]: 'done', 'brevana-theme': theme, 'brevana-liquid-palette': palette })
    restoreTheme()
    expect(attr('data-theme')).toBe(theme)
    expect(attr('data-bs-theme')).toBe(bsTheme)
    expect(attr('data-liquid-palette')).toBe(palette)
  })

  it.each([
    ['true', true],
    ['1', true],
    ['false', false],
    ['yes', false],
  ])('reads the reduce-transparency switch %j as %s', (stored, on) => {
    freshPage({ [INTRO]: 'done', bv_reduce_transparency: stored })
    restoreTheme()
    expect(themeState.reduceTransparency.value).toBe(on)
    expect(attr('data-reduce-transparency') !== null).toBe(on)
  })

  describe('when storage throws', () => {
    afterEach(() => vi.restoreAllMocks())

    it('falls back to liquid and flow for this page only', () => {
      freshPage({ 'brevana-theme': 'night' })
      vi.spyOn(window, 'localStorage', 'get').mockImplementation(() => {
        throw new DOMException('blocked', 'SecurityError')
      })
      expect(() => restoreTheme()).not.toThrow()
      expect(themeState.theme.value).toBe('liquid')
      expect(themeState.liquidPalette.value).toBe('flow')
      expect(themeState.storageFailed.value).toBe(true)
      expect(themeState.paletteSessionOnly.value).toBe(true)
      expect(attr('data-theme')).toBe('liquid')
    })
  })
})
