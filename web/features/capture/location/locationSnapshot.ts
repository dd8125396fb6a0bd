// Roughly where the user was when a record or a daily review was first saved. Capture never holds a
// save up for long: the position gets 8 s from the call (an unanswered permission prompt included)
// and the city lookup 3 s more, after which the snapshot goes without a label.
import type { LocationCaptureSetting } from '@/core/session/user'
import { locationApi } from '@/core/api/services/locationApi'
import { sessionStore } from '@/core/storage/safeStorage'

export interface LocationSnapshot {
  latitude: number
  longitude: number
  accuracy: number | null
  label?: string
  source: 'browser'
  capturedAt: string
}

export const POSITION_WAIT_MS = 8000
export const GEOCODE_WAIT_MS = 3000
const REUSE_MS = 300_000

/** A positioning failure: the platform's code (1 refused, 2 unavailable, 3 time-out) or why it never ran. */
export class LocationError extends Error {
  constructor(readonly reason: 'insecure' | 'unsupported' | 1 | 2 | 3 | 'unknown') {
    super(locationErrorTextFor(reason))
    this.name = 'LocationError'
  }
}

function locationErrorTextFor(reason: LocationError['reason']): string {
  switch (reason) {
    case 'insecure': return '定位需要通过 HTTPS 安全连接使用'
    case 'unsupported': return '当前浏览器不支持定位'
    case 1: return '定位权限未开启，请在浏览器地址栏中允许位置权限'
    case 2: return '暂时无法获取当前位置，请稍后重试'
    case 3: return '获取位置超时，请稍后重试'
    default: return '暂时无法获取当前位置'
  }
}

/** The user text for a failure of `captureLocationSnapshot`. */
export function locationErrorText(failure: unknown): string {
  if (failure instanceof LocationError) return failure.message
  const code = (failure as { code?: unknown } | null)?.code
  return locationErrorTextFor(code === 1 || code === 2 || code === 3 ? code : 'unknown')
}

const storageKey = (userId: number | string | undefined | null) => `bv_location_snapshot_${userId ?? 'guest'}`

function isSnapshot(value: unknown): value is LocationSnapshot {
  const v = value as Partial<LocationSnapshot> | null
  return (
    typeof v === 'object' && v !== null &&
    Number.isFinite(v.latitude) && Number.isFinite(v.longitude) &&
    (v.accuracy === null || Number.isFinite(v.accuracy)) &&
    (v.label === undefined || typeof v.label === 'string') &&
    typeof v.capturedAt === 'string' && Number.isFinite(Date.parse(v.capturedAt))
  )
}

function storedSnapshot(key: string): LocationSnapshot | null {
  const kept = sessionStore.getJson(key)
  if (kept === null) return null
  if (isSnapshot(kept) && Date.now() - Date.parse(kept.capturedAt) <= REUSE_MS) return kept
  sessionStore.remove(key)
  return null
}

function currentPosition(geolocation: Geolocation): Promise<GeolocationPosition> {
  return new Promise((resolve, reject) => {
    let settled = false
    const finish = (done: () => void) => {
      if (settled) return
      settled = true
      clearTimeout(timer)
      done()
    }
    // The platform's own time-out starts only once permission is given; this one counts from the call.
    const timer = setTimeout(() => finish(() => reject(new LocationError(3))), POSITION_WAIT_MS)
    geolocation.getCurrentPosition(
      (position) => finish(() => resolve(position)),
      (error) => finish(() => reject(new LocationError(error.code === 1 || error.code === 2 || error.code === 3 ? error.code : 'unknown'))),
      { enableHighAccuracy: false, timeout: POSITION_WAIT_MS, maximumAge: REUSE_MS },
    )
  })
}

function withinTime<T>(work: Promise<T>, ms: number): Promise<T | undefined> {
  return new Promise((resolve) => {
    const timer = setTimeout(() => resolve(undefined), ms)
    work.then(
      (value) => { clearTimeout(timer); resolve(value) },
      () => { clearTimeout(timer); resolve(undefined) },
    )
  })
}

const round = (value: number, places: number) => Number(value.toFixed(places))

/** The account's snapshot, reused for 300 s unless `force`; fails with a `LocationError`. */
export async function captureLocationSnapshot(
  userId: number | string | undefined | null,
  options: { force?: boolean } = {},
): Promise<LocationSnapshot> {
  if (typeof window === 'undefined' || !window.isSecureContext) throw new LocationError('insecure')
  const geolocation = typeof navigator === 'undefined' ? undefined : navigator.geolocation
  if (!geolocation) throw new LocationError('unsupported')
  const key = storageKey(userId)
  if (!options.force) {
    const kept = storedSnapshot(key)
    if (kept) return kept
  }
  const position = await currentPosition(geolocation)
  const latitude = round(position.coords.latitude, 6)
  const longitude = round(position.coords.longitude, 6)
  const accuracy = Number.isFinite(position.coords.accuracy) ? Math.round(position.coords.accuracy) : null
  const city = (await withinTime(locationApi.resolveCity(latitude, longitude), GEOCODE_WAIT_MS))?.trim()
  const stamp = Number.isFinite(position.timestamp) && position.timestamp > 0 ? position.timestamp : Date.now()
  const snapshot: LocationSnapshot = {
    latitude,
    longitude,
    accuracy,
    ...(city ? { label: city } : {}),
    source: 'browser',
    capturedAt: new Date(stamp).toISOString(),
  }
  sessionStore.setJson(key, snapshot)
  return snapshot
}

/** The snapshot when the user switched capture on, else null. */
export async function captureLocationIfEnabled(
  setting: LocationCaptureSetting | undefined,
  userId: number | string | undefined | null,
): Promise<LocationSnapshot | null> {
  if (setting?.enabled !== true) return null
  return captureLocationSnapshot(userId)
}

export function clearLocationSnapshot(userId: number | string | undefined | null): void {
  sessionStore.remove(storageKey(userId))
}

/** A place chip's text: the snapshot's label, else a neutral note; empty without a location. */
export function locationLabel(location: LocationSnapshot | null | undefined): string {
  if (!location) return ''
  return location.label?.trim() || '已记录位置'
}

const lookups = new Map<string, Promise<string>>()

/** The label, else the city from the reverse geocoder; one request per place (4 decimals) at a time. */
export async function resolveLocationLabel(location: LocationSnapshot | null | undefined): Promise<string> {
  if (!location) return ''
  const own = location.label?.trim()
  if (own) return own
  const key = `${location.latitude.toFixed(4)},${location.longitude.toFixed(4)}`
  let lookup = lookups.get(key)
  if (!lookup) {
    lookup = locationApi
      .resolveCity(location.latitude, location.longitude)
      .then((city) => city.trim())
      .finally(() => lookups.delete(key))
    lookups.set(key, lookup)
  }
  return lookup
}
