export const THEME_STORAGE_KEY = 'brevana-theme'
export const PALETTE_STORAGE_KEY = 'brevana-liquid-palette'
export const REDUCE_TRANSPARENCY_KEY = 'bv_reduce_transparency'
export const THEME_INTRO_KEY = 'brevana-theme-intro-20261015'
export const THEME_BEFORE_INTRO_KEY = 'brevana-theme-before-intro-20261015'
export const THEME_REPORT_KEY = 'brevana-theme-report'
export const PALETTE_REPORT_KEY_PREFIX = 'brevana-palette-report:'

/** Reading `localStorage` itself throws where storage is blocked, so every caller goes through here inside a try. */
export function localStore(): Storage {
  return window.localStorage
}
