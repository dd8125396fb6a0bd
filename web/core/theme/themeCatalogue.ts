import { themeText } from './themeText'

export const THEME_KEYS = ['liquid', 'liquid-night', 'classic', 'ink', 'mist', 'cream', 'night'] as const
export type ThemeKey = (typeof THEME_KEYS)[number]

export const PALETTE_KEYS = ['flow', 'purple', 'blue', 'green', 'rose'] as const
export type PaletteKey = (typeof PALETTE_KEYS)[number]

export const DEFAULT_THEME: ThemeKey = 'liquid'
export const DEFAULT_PALETTE: PaletteKey = 'flow'

export interface ThemeDescriptor {
  key: ThemeKey
  /** Preview colours of the picker: accent, paper, ink. */
  dots: readonly [string, string, string]
  dark: boolean
  liquid: boolean
  descriptionKey: string
  /** Read from the catalogue in the current locale each time. */
  readonly name: string
  readonly description: string
}

export interface PaletteDescriptor {
  key: PaletteKey
  /** The Chinese name the preference reports carry. */
  zhName: string
  readonly name: string
}

const themeRows: [ThemeKey, string, readonly [string, string, string], boolean][] = [
  ['liquid', 'descLiquid', ['#b0702a', '#efedea', '#1a1917'], false],
  ['liquid-night', 'descLiquidNight', ['#f0b768', '#0e0f12', '#f2f0ec'], true],
  ['classic', 'descClassic', ['#667eea', '#f8f9fa', '#212529'], false],
  ['ink', 'descInk', ['#b0813f', '#f2efe8', '#2b2723'], false],
  ['mist', 'descMist', ['#2f9e8f', '#f4f7f7', '#1f2a2a'], false],
  ['cream', 'descCream', ['#e8825a', '#fbf1e6', '#4a3527'], false],
  ['night', 'descNight', ['#d4a24c', '#191c24', '#e9e6de'], true],
]

export const themes: readonly ThemeDescriptor[] = themeRows.map(([key, desc, dots, dark]) => ({
  key,
  dots,
  dark,
  liquid: key === 'liquid' || key === 'liquid-night',
  descriptionKey: `interface202610.${desc}`,
  get name() {
    return themeText(`quickTheme.names.${key}`)
  },
  get description() {
    return themeText(`interface202610.${desc}`)
  },
}))

const paletteZhNames: Record<PaletteKey, string> = {
  flow: '流光',
  purple: '紫雾',
  blue: '冰蓝',
  green: '森绿',
  rose: '玫瑰',
}

export const liquidPalettes: readonly PaletteDescriptor[] = PALETTE_KEYS.map((key) => ({
  key,
  zhName: paletteZhNames[key],
  get name() {
    return themeText(`quickTheme.palettes.${key}`)
  },
}))

export function isThemeKey(value: unknown): value is ThemeKey {
  return typeof value === 'string' && (THEME_KEYS as readonly string[]).includes(value)
}

export function isPaletteKey(value: unknown): value is PaletteKey {
  return typeof value === 'string' && (PALETTE_KEYS as readonly string[]).includes(value)
}

/** Values written by older versions: "light" and "dark" were the only two themes. */
export function migrateTheme(value: unknown): ThemeKey {
  if (value === 'light') return 'classic'
  if (value === 'dark') return 'night'
  return isThemeKey(value) ? value : DEFAULT_THEME
}

export function normalizePalette(value: unknown): PaletteKey {
  return isPaletteKey(value) ? value : DEFAULT_PALETTE
}

export function isDarkTheme(key: ThemeKey): boolean {
  return key === 'liquid-night' || key === 'night'
}

export function isLiquidTheme(key: ThemeKey): boolean {
  return key === 'liquid' || key === 'liquid-night'
}

export function themeDescriptor(key: ThemeKey): ThemeDescriptor {
  return themes.find((t) => t.key === key)!
}

export function paletteDescriptor(key: PaletteKey): PaletteDescriptor {
  return liquidPalettes.find((p) => p.key === key)!
}
