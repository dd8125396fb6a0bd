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

// Asking the platform for its zone costs tens of microseconds and every date helper needs it.
const DEVICE_ZONE_TTL_MS = 60_000
let deviceZone: { zone: string | undefined; readAt: number } | null = null

export function getDeviceTimezone(): string | undefined {
  const now = Date.now()
  if (!deviceZone || Math.abs(now - deviceZone.readAt) > DEVICE_ZONE_TTL_MS) {
    let zone: string | undefined
    try {
      zone = Intl.DateTimeFormat().resolvedOptions().timeZone
    } catch {
      zone = undefined
    }
    deviceZone = { zone, readAt: now }
  }
  return deviceZone.zone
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
