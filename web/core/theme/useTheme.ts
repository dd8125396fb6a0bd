import { effectScope, getCurrentInstance, onMounted, watch, type EffectScope } from 'vue'
import {
  isDarkTheme,
  liquidPalettes,
  migrateTheme,
  normalizePalette,
  themes,
  type PaletteKey,
  type ThemeKey,
} from './themeCatalogue'
import { applyPaletteAttribute, applyReduceTransparencyAttribute, applyThemeAttributes } from './themeDocument'
import { reportPalette, reportThemeChoice, reportThemeSnapshot } from './themeReports'
import { readReduceTransparency, restoreTheme } from './themeStartup'
import { themeStartupFlags, themeState } from './themeState'
import { localStore } from '@/core/storage/safeStorage'
import { PALETTE_STORAGE_KEY, REDUCE_TRANSPARENCY_KEY, THEME_STORAGE_KEY } from './themeStorageKeys'

const { theme, liquidPalette, reduceTransparency, paletteSessionOnly, storageFailed } = themeState

let follower: EffectScope | undefined

// Once the theme is in use, every change is applied and stored, whoever made it.
function followThemeChanges(): void {
  if (follower) return
  follower = effectScope(true)
  follower.run(() => {
    watch(
      theme,
      (key) => {
        applyThemeAttributes(key)
        if (!localStore.set(THEME_STORAGE_KEY, key)) storageFailed.value = true
      },
      { flush: 'sync' },
    )
  })
}

function readStoredPalette(): void {
  if (themeStartupFlags.paletteRead) return
  themeStartupFlags.paletteRead = true
  liquidPalette.value = normalizePalette(localStore.get(PALETTE_STORAGE_KEY))
}

function readStoredTheme(): ThemeKey {
  if (storageFailed.value) return theme.value
  return migrateTheme(localStore.get(THEME_STORAGE_KEY))
}

export function initTheme(): void {
  followThemeChanges()
  restoreTheme()
  readStoredPalette()
  applyPaletteAttribute(liquidPalette.value)
  reduceTransparency.value = readReduceTransparency()
  applyReduceTransparencyAttribute(reduceTransparency.value)
  theme.value = readStoredTheme()
  applyThemeAttributes(theme.value)
  reportThemeSnapshot(theme.value)
  reportPalette(liquidPalette.value, 'snapshot')
}

export function setTheme(key: string): void {
  const next = migrateTheme(key)
  if (next === theme.value) return
  followThemeChanges()
  theme.value = next
  reportThemeChoice(next)
  reportPalette(liquidPalette.value, 'snapshot')
}

export function toggleTheme(): void {
  setTheme(isDarkTheme(theme.value) ? 'liquid' : 'night')
}

export function setLiquidPalette(key: string): void {
  const next: PaletteKey = normalizePalette(key)
  const changed = next !== liquidPalette.value
  liquidPalette.value = next
  applyPaletteAttribute(next)
  paletteSessionOnly.value = !localStore.set(PALETTE_STORAGE_KEY, next)
  if (changed) reportPalette(next, 'select')
}

export function setReduceTransparency(on: boolean): void {
  reduceTransparency.value = on
  applyReduceTransparencyAttribute(on)
  // Refused by the browser, the switch lasts for this page.
  localStore.set(REDUCE_TRANSPARENCY_KEY, on ? 'true' : 'false')
}

export function isDark(): boolean {
  return isDarkTheme(theme.value)
}

export function useTheme() {
  followThemeChanges()
  if (getCurrentInstance()) onMounted(initTheme)
  return {
    theme,
    themes,
    liquidPalette,
    liquidPalettes,
    paletteSessionOnly,
    setLiquidPalette,
    reduceTransparency,
    setReduceTransparency,
    toggleTheme,
    setTheme,
    initTheme,
    isDark,
  }
}

export function resetThemeFollowerForTests(): void {
  follower?.stop()
  follower = undefined
}
