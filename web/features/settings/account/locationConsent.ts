// Switching location capture on asks for one position at once, so the browser's permission
// prompt comes while the user is looking at the switch.

const SNAPSHOT_KEY_PREFIX = 'bv_location_snapshot_'

export class LocationUnavailable extends Error {}

export function locationErrorText(error: unknown): string {
  if (error instanceof LocationUnavailable) return error.message
  switch ((error as { code?: unknown } | null)?.code) {
    case 1: return '定位权限未开启，请在浏览器地址栏中允许位置权限'
    case 2: return '暂时无法获取当前位置，请稍后重试'
    case 3: return '获取位置超时，请稍后重试'
    default: return '暂时无法获取当前位置'
  }
}

export function askPositionOnce(): Promise<GeolocationPosition> {
  if (!window.isSecureContext) return Promise.reject(new LocationUnavailable('定位需要通过 HTTPS 安全连接使用'))
  if (!('geolocation' in navigator)) return Promise.reject(new LocationUnavailable('当前浏览器不支持定位'))
  return new Promise((resolve, reject) =>
    navigator.geolocation.getCurrentPosition(resolve, reject, { enableHighAccuracy: false, timeout: 8000, maximumAge: 300_000 }))
}

export function clearLocationSnapshot(userId: number | undefined): void {
  try {
    sessionStorage.removeItem(`${SNAPSHOT_KEY_PREFIX}${userId ?? 'guest'}`)
  } catch {
    // nothing stored
  }
}
