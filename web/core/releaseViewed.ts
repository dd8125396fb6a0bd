import { localStore, type SafeStorage } from '@/core/storage/safeStorage'
import { parseTimeValue } from '@/core/time/offsetRule'
import type { ReleaseInfo } from './releaseInfo'

export const LAST_VIEWED_VERSION = 'last_viewed_version'
export const LAST_VIEWED_RELEASE_DATE = 'last_viewed_release_date'
export const LAST_VIEWED_DATE = 'last_viewed_date'

type ReadStorage = Pick<SafeStorage, 'get'>

export function isReleaseViewed(info: ReleaseInfo, storage: ReadStorage = localStore): boolean {
  return storage.get(LAST_VIEWED_VERSION) === info.version && storage.get(LAST_VIEWED_RELEASE_DATE) === info.releaseDate
}

/** Storage refused: the dialog is offered again next time, which is the lesser harm. */
export function markReleaseViewed(info: ReleaseInfo, storage: Pick<SafeStorage, 'set'> = localStore, now = new Date()): void {
  storage.set(LAST_VIEWED_VERSION, info.version)
  storage.set(LAST_VIEWED_RELEASE_DATE, info.releaseDate)
  storage.set(LAST_VIEWED_DATE, now.toISOString())
}

/** Accounts made on or after the release start never see its dialog; a missing or unreadable date counts as older. */
export function createdBeforeRelease(createdAt: unknown, info: ReleaseInfo): boolean {
  const created = typeof createdAt === 'string' ? parseTimeValue(createdAt) : NaN
  if (Number.isNaN(created)) return true
  return created < parseTimeValue(`${info.releaseDate}T00:00:00+08:00`)
}

export interface WhatsNewCheck {
  user: { createdAt?: unknown } | null
  adminPage: boolean
  info: ReleaseInfo
  storage?: ReadStorage
}

export function shouldOfferWhatsNew({ user, adminPage, info, storage = localStore }: WhatsNewCheck): boolean {
  return Boolean(user) && !adminPage && createdBeforeRelease(user?.createdAt, info) && !isReleaseViewed(info, storage)
}
