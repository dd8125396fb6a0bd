// Caches that belong to one account are emptied the moment the account changes: sign-out, an expired
// session, a switch or a token handed over, in this window or (through the session) another.
import { getCurrentScope, onScopeDispose, watch } from 'vue'
import { TOKEN_EXPIRED_EVENT } from '@/core/api/apiEvents'
import { useAuthStore } from './auth'

/** Who the held data belongs to: '' signed out, '?' a token whose user is still loading, else the user id. */
export function accountKey(token: string | null, userId: number | undefined): string {
  if (!token) return ''
  return userId === undefined ? '?' : String(userId)
}

/**
 * Runs `reset` whenever the account behind the session changes, synchronously, so nothing of the
 * previous account is read or loaded for the next one. Call it inside a store or a component setup,
 * whose scope ends the watch.
 */
export function onAccountChange(reset: () => void): void {
  const auth = useAuthStore()
  watch(() => accountKey(auth.token, auth.user?.id), reset, { flush: 'sync' })
  if (typeof window === 'undefined') return
  // An expired session shows no more of its records, even before the user answers the dialog.
  const onExpired = () => reset()
  window.addEventListener(TOKEN_EXPIRED_EVENT, onExpired)
  if (getCurrentScope()) onScopeDispose(() => window.removeEventListener(TOKEN_EXPIRED_EVENT, onExpired))
}
