// The moderation console resets when the admin token it uses changes (sign-in, sign-out or
// another window), so answers meant for the earlier session are dropped.
import { onBeforeUnmount, ref } from 'vue'
import { ADMIN_TOKEN } from '@/core/session/sessionKeys'

export function useAdminTokenEra(onChange: () => void) {
  const era = ref(0)
  const listener = (event: StorageEvent) => {
    if (event.key !== null && event.key !== ADMIN_TOKEN) return
    era.value++
    onChange()
  }
  if (typeof window !== 'undefined') window.addEventListener('storage', listener)
  onBeforeUnmount(() => window.removeEventListener('storage', listener))
  return { era }
}
