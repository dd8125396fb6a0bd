// Anonymous ids of the product-usage events: a visitor per browser, a session per tab.
import { localStore, sessionStore, type SafeStorage } from '@/core/storage/safeStorage'

export const VISITOR_ID_KEY = 'bv_commercial_visitor_id'
export const SESSION_ID_KEY = 'bv_commercial_session_id'

export function newUuid(): string {
  if (typeof crypto.randomUUID === 'function') return crypto.randomUUID()
  const bytes = crypto.getRandomValues(new Uint8Array(16))
  bytes[6] = (bytes[6]! & 0x0f) | 0x40
  bytes[8] = (bytes[8]! & 0x3f) | 0x80
  const hex = [...bytes].map((b) => b.toString(16).padStart(2, '0')).join('')
  return `${hex.slice(0, 8)}-${hex.slice(8, 12)}-${hex.slice(12, 16)}-${hex.slice(16, 20)}-${hex.slice(20)}`
}

// Used when storage refuses: one id of each kind for the life of the page.
const pageFallback: { visitor?: string; session?: string } = {}

function storedId(store: SafeStorage, key: string, fallback: 'visitor' | 'session'): string {
  const found = store.get(key)
  if (found) return found
  const made = newUuid()
  return store.set(key, made) ? made : (pageFallback[fallback] ??= made)
}

export function visitorId(): string {
  return storedId(localStore, VISITOR_ID_KEY, 'visitor')
}

export function sessionId(): string {
  return storedId(sessionStore, SESSION_ID_KEY, 'session')
}

export function resetVisitorIdsForTests(): void {
  delete pageFallback.visitor
  delete pageFallback.session
}
