import { ref } from 'vue'
import { DEFAULT_PALETTE, DEFAULT_THEME, type PaletteKey, type ThemeKey } from './themeCatalogue'

// One instance per page, shared by every user of the theme.
export const themeState = {
  theme: ref<ThemeKey>(DEFAULT_THEME),
  liquidPalette: ref<PaletteKey>(DEFAULT_PALETTE),
  reduceTransparency: ref(false),
  /** Storage failed, so choices last only for this page. */
  paletteSessionOnly: ref(false),
  storageFailed: ref(false),
  introVisible: ref(false),
}

export const themeStartupFlags = { storageDone: false, paletteRead: false }

/** Test helper: back to the state of a freshly loaded page. */
export function resetThemeStateForTests(): void {
  themeState.theme.value = DEFAULT_THEME
  themeState.liquidPalette.value = DEFAULT_PALETTE
  themeState.reduceTransparency.value = false
  themeState.paletteSessionOnly.value = false
  themeState.storageFailed.value = false
  themeState.introVisible.value = false
  themeStartupFlags.storageDone = false
  themeStartupFlags.paletteRead = false
}
