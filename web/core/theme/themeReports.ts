// Preference reports for the console's usage statistics: a snapshot of the theme once a day, every
// choice, and the liquid palette per account. Best effort: failures are ignored.
import { logFeatureUsage } from '@/core/activity/activityLog'
import { dayClock } from '@/core/notifications/dayClock'
import { AUTH_TOKEN } from '@/core/session/sessionKeys'
import { getToken } from '@/core/session/tokenStorage'
import { readUserInfo } from '@/core/session/userInfo'
import { isLiquidTheme, paletteDescriptor, themeDescriptor, type PaletteKey, type ThemeKey } from './themeCatalogue'
import { themeState } from './themeState'
import { localStore } from '@/core/storage/safeStorage'
import { PALETTE_REPORT_KEY_PREFIX, THEME_REPORT_KEY } from './themeStorageKeys'

function themeLabel(theme: ThemeKey): string {
  try {
    return themeDescriptor(theme).name || theme
  } catch {
    return theme
  }
}

function reportTheme(theme: ThemeKey, action: 'snapshot' | 'select'): void {
  logFeatureUsage({
    featureKey: 'app_theme_preference',
    featureName: '界面主题',
    action,
    actionName: action === 'select' ? '选择主题' : '使用当前主题',
    preferenceType: 'app_theme',
    preferenceValue: theme,
    preferenceLabel: themeLabel(theme),
  })
}

export function reportThemeSnapshot(theme: ThemeKey): void {
  try {
    if (themeState.storageFailed.value || !getToken(AUTH_TOKEN)) return
    const marker = `${dayClock().date}:${theme}`
    if (localStore.get(THEME_REPORT_KEY) === marker) return
    reportTheme(theme, 'snapshot')
    localStore.set(THEME_REPORT_KEY, marker)
  } catch {
    // best effort
  }
}

export function reportThemeChoice(theme: ThemeKey): void {
  try {
    // Signed out, the activity log would answer 401 and the main client would end a session that is not there.
    if (!getToken(AUTH_TOKEN)) return
    reportTheme(theme, 'select')
  } catch {
    // best effort
  }
}

function reportingUserId(): string | undefined {
  const id = readUserInfo()?.id
  const text = String(id ?? '')
  return /^[1-9]\d*$/.test(text) ? text : undefined
}

export function reportPalette(palette: PaletteKey, action: 'snapshot' | 'select'): void {
  try {
    if (!isLiquidTheme(themeState.theme.value) || !getToken(AUTH_TOKEN)) return
    const userId = reportingUserId()
    if (!userId) return
    const key = `${PALETTE_REPORT_KEY_PREFIX}${userId}`
    const today = dayClock().date
    if (action === 'snapshot' && localStore.get(key) === today) return
    localStore.set(key, today)
    logFeatureUsage({
      featureKey: 'app_palette_preference',
      featureName: '琉璃配色',
      action,
      actionName: action === 'select' ? '选择配色' : '使用当前配色',
      preferenceType: 'app_palette',
      preferenceValue: palette,
      preferenceLabel: paletteDescriptor(palette).zhName,
    })
  } catch {
    // best effort
  }
}
