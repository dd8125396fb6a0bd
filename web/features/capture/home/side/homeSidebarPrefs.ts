// Whether the home page's summary column shows: the user's stored choice, else a default by account age.
import type { SafeStorage } from '@/core/storage/safeStorage'

export const sidebarKey = (userId: number) => `brevana-home-sidebar-visible-v1-${userId}`

// Accounts made from this moment on start with a calmer page during their first week.
const QUIET_FROM = Date.parse('2026-07-30T00:00:00+08:00')
const FIRST_WEEK_MS = 7 * 86_400_000

export function defaultSidebarVisible(createdAt: string | undefined, now: number): boolean {
  const created = createdAt ? Date.parse(createdAt) : NaN
  if (Number.isNaN(created)) return true
  const age = now - created
  return !(created >= QUIET_FROM && age >= 0 && age <= FIRST_WEEK_MS)
}

export function readSidebarVisible(storage: SafeStorage, userId: number, createdAt: string | undefined, now: number): boolean {
  const stored = storage.get(sidebarKey(userId))
  if (stored === 'true') return true
  if (stored === 'false') return false
  return defaultSidebarVisible(createdAt, now)
}

export function saveSidebarVisible(storage: SafeStorage, userId: number, visible: boolean): void {
  storage.set(sidebarKey(userId), String(visible))
}
