import { isValidTimeZone } from './zoneClock'

export const FALLBACK_TIMEZONE = 'Asia/Shanghai'

/** The parts of the signed-in user that decide the zone. */
export interface ZoneUser {
  timezone?: unknown
  settings?: { timezone?: unknown } | null
}

type UserReader = () => ZoneUser | null | undefined

// The auth store registers itself here; the time helpers must not import the store.
let readUser: UserReader = () => null

/** Lets the session store tell the time helpers who is signed in. */
export function setUserZoneSource(reader: UserReader | null): void {
  readUser = reader ?? (() => null)
}

function usableZone(zone: unknown): zone is string {
  return zone !== 'auto' && isValidTimeZone(zone)
}

export function getDeviceTimezone(): string | undefined {
  try {
    return Intl.DateTimeFormat().resolvedOptions().timeZone
  } catch {
    return undefined
  }
}

/** The user's zone: settings, else the account's own, else the device's, else Asia/Shanghai. */
export function resolveUserTimezone(user: ZoneUser | null | undefined, deviceZone: string | undefined): string {
  for (const zone of [user?.settings?.timezone, user?.timezone, deviceZone]) {
    if (usableZone(zone)) return zone
  }
  return FALLBACK_TIMEZONE
}

/** The zone in which the signed-in user's days are cut and times are shown and entered. */
export function getUserTimezone(): string {
  let user: ZoneUser | null | undefined
  try {
    user = readUser()
  } catch {
    user = null
  }
  return resolveUserTimezone(user, getDeviceTimezone())
}
