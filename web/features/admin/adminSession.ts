// The admin session, apart from the user's: the token in the protected token storage, the admin
// object as JSON text in browser storage.
import { ADMIN_INFO, ADMIN_TOKEN } from '@/core/session/sessionKeys'
import { getToken, removeToken, setToken } from '@/core/session/tokenStorage'
import { localStore } from '@/core/storage/safeStorage'

export interface AdminInfo {
  id?: number
  role?: string
  email?: string
  username?: string
  nickname?: string
}

export function adminToken(): string | null {
  return getToken(ADMIN_TOKEN)
}

/** A missing or unreadable value counts as an empty object. */
export function readAdminInfo(): AdminInfo {
  const info = localStore.getJson(ADMIN_INFO)
  return info !== null && typeof info === 'object' && !Array.isArray(info) ? (info as AdminInfo) : {}
}

export async function storeAdminSession(token: string, admin: unknown): Promise<void> {
  localStore.setJson(ADMIN_INFO, admin ?? {})
  await setToken(ADMIN_TOKEN, token)
}

export async function clearAdminSession(): Promise<void> {
  localStore.remove(ADMIN_INFO)
  await removeToken(ADMIN_TOKEN)
}
