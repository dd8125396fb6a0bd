import { isDarkTheme, type PaletteKey, type ThemeKey } from './themeCatalogue'

function root(): HTMLElement | undefined {
  return typeof document === 'undefined' ? undefined : document.documentElement
}

export function applyThemeAttributes(theme: ThemeKey): void {
  const el = root()
  if (!el) return
  el.setAttribute('data-theme', theme)
  // Bootstrap's own components follow data-bs-theme.
  if (isDarkTheme(theme)) el.setAttribute('data-bs-theme', 'dark')
  else el.removeAttribute('data-bs-theme')
}

export function applyPaletteAttribute(palette: PaletteKey): void {
  root()?.setAttribute('data-liquid-palette', palette)
}

export function applyReduceTransparencyAttribute(on: boolean): void {
  const el = root()
  if (!el) return
  if (on) el.setAttribute('data-reduce-transparency', 'true')
  else el.removeAttribute('data-reduce-transparency')
}
