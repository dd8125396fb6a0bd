import { DEFAULT_PALETTE, DEFAULT_THEME, migrateTheme, normalizePalette } from './themeCatalogue'
import { applyPaletteAttribute, applyReduceTransparencyAttribute, applyThemeAttributes } from './themeDocument'
import { themeStartupFlags, themeState } from './themeState'
import {
  localStore,
  PALETTE_STORAGE_KEY,
  REDUCE_TRANSPARENCY_KEY,
  THEME_BEFORE_INTRO_KEY,
  THEME_INTRO_KEY,
  THEME_STORAGE_KEY,
} from './themeStorageKeys'

function markStorageFailed(): void {
  themeState.storageFailed.value = true
  themeState.paletteSessionOnly.value = true
}

// The 2026-10 redesign moves every browser to the liquid theme once, remembering what it had before.
function readStoredPreferences(): void {
  try {
    const store = localStore()
    const storedTheme = store.getItem(THEME_STORAGE_KEY)
    const storedPalette = store.getItem(PALETTE_STORAGE_KEY)
    if (store.getItem(THEME_INTRO_KEY) !== 'done') {
      if (store.getItem(THEME_BEFORE_INTRO_KEY) === null) {
        store.setItem(THEME_BEFORE_INTRO_KEY, JSON.stringify({ theme: storedTheme, palette: storedPalette }))
      }
      store.setItem(THEME_STORAGE_KEY, DEFAULT_THEME)
      store.setItem(PALETTE_STORAGE_KEY, DEFAULT_PALETTE)
      store.setItem(THEME_INTRO_KEY, 'done')
      themeState.theme.value = DEFAULT_THEME
      themeState.liquidPalette.value = DEFAULT_PALETTE
      themeState.introVisible.value = storedTheme !== null
    } else {
      themeState.theme.value = migrateTheme(storedTheme)
      themeState.liquidPalette.value = normalizePalette(storedPalette)
    }
  } catch {
    markStorageFailed()
    themeState.theme.value = DEFAULT_THEME
    themeState.liquidPalette.value = DEFAULT_PALETTE
  }
  themeStartupFlags.paletteRead = true
}

export function readReduceTransparency(): boolean {
  try {
    const value = localStore().getItem(REDUCE_TRANSPARENCY_KEY)
    return value === 'true' || value === '1'
  } catch {
    return false
  }
}

/**
 * Theme start-up: call before the application is created so the document has its theme attributes before
 * the first render. The storage work runs once per page; the attributes are applied on every call.
 */
export function restoreTheme(): void {
  if (!themeStartupFlags.storageDone) {
    themeStartupFlags.storageDone = true
    readStoredPreferences()
    themeState.reduceTransparency.value = readReduceTransparency()
  }
  applyThemeAttributes(themeState.theme.value)
  applyPaletteAttribute(themeState.liquidPalette.value)
  applyReduceTransparencyAttribute(themeState.reduceTransparency.value)
}

export { markStorageFailed }
