import { DEFAULT_PALETTE, DEFAULT_THEME, migrateTheme, normalizePalette } from './themeCatalogue'
import { applyPaletteAttribute, applyReduceTransparencyAttribute, applyThemeAttributes } from './themeDocument'
import { themeStartupFlags, themeState } from './themeState'
import { localStore } from '@/core/storage/safeStorage'
import {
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
  const storedTheme = localStore.get(THEME_STORAGE_KEY)
  const storedPalette = localStore.get(PALETTE_STORAGE_KEY)
  if (localStore.get(THEME_INTRO_KEY) !== 'done') {
    const moved =
      (localStore.get(THEME_BEFORE_INTRO_KEY) !== null ||
        localStore.setJson(THEME_BEFORE_INTRO_KEY, { theme: storedTheme, palette: storedPalette })) &&
      localStore.set(THEME_STORAGE_KEY, DEFAULT_THEME) &&
      localStore.set(PALETTE_STORAGE_KEY, DEFAULT_PALETTE) &&
      localStore.set(THEME_INTRO_KEY, 'done')
    themeState.theme.value = DEFAULT_THEME
    themeState.liquidPalette.value = DEFAULT_PALETTE
    // Storage that refuses the move cannot keep a choice either: the defaults hold for this page.
    if (moved) themeState.introVisible.value = storedTheme !== null
    else markStorageFailed()
  } else {
    themeState.theme.value = migrateTheme(storedTheme)
    themeState.liquidPalette.value = normalizePalette(storedPalette)
  }
  themeStartupFlags.paletteRead = true
}

export function readReduceTransparency(): boolean {
  const value = localStore.get(REDUCE_TRANSPARENCY_KEY)
  return value === 'true' || value === '1'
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
