// The time zone block's example: Beijing 17:00 (2024-01-20T09:00:00Z) read in the chosen zone.
import '../settingsTexts'
import { appI18n } from '@/core/i18n/appI18n'
import { getZoneOffsetDelta } from '@/core/time/zoneOffset'
import { isValidTimeZone } from '@/core/time/zoneClock'

const EXAMPLE_INSTANT = new Date('2024-01-20T09:00:00Z')

export function zoneExampleTime(zone: string): string {
  if (!isValidTimeZone(zone)) return '--:--'
  try {
    const parts = new Intl.DateTimeFormat('en-GB', { timeZone: zone, hour: '2-digit', minute: '2-digit', hourCycle: 'h23' }).formatToParts(EXAMPLE_INSTANT)
    const part = (type: string) => parts.find((p) => p.type === type)?.value ?? '--'
    return `${part('hour')}:${part('minute')}`
  } catch {
    return '--:--'
  }
}

export function zoneDifferenceText(zone: string, at: Date = new Date()): string {
  const { t } = appI18n.global
  if (!isValidTimeZone(zone)) return t('settingsPage.timezone.unknown')
  const delta = getZoneOffsetDelta(zone, at)
  if (delta === 0) return t('settingsPage.timezone.same')
  return delta > 0 ? t('settingsPage.timezone.ahead', { n: delta }) : t('settingsPage.timezone.behind', { n: Math.abs(delta) })
}
