// What the profile block accepts as an avatar file, and the text of a refusal.
import '../settingsTexts'
import { appI18n } from '@/core/i18n/appI18n'

export const AVATAR_MAX_BYTES = 5 * 1024 * 1024

/** The refusal text for a chosen file, or null when it may be uploaded. */
export function avatarFileRefusal(file: Pick<File, 'type' | 'size'>): string | null {
  const { t } = appI18n.global
  if (!file.type.startsWith('image/')) return t('settingsPage.profile.notImage')
  if (file.size > AVATAR_MAX_BYTES) return t('settingsPage.profile.tooLarge', { size: (file.size / 1024 / 1024).toFixed(1) })
  return null
}
