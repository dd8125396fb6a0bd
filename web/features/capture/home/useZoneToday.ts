// "Today" in the user's zone, following the clock: a page left open past midnight moves to the new day
// on the next tick, when it becomes visible again, or when a caller asks (a save does, before it reads).
import { getCurrentScope, onScopeDispose, ref } from 'vue'
import { todayInZone } from './useHomeRecords'

const TICK_MS = 30_000

export function useZoneToday() {
  const today = ref(todayInZone())

  function refresh(): void {
    const now = todayInZone()
    if (now !== today.value) today.value = now
  }

  const timer = setInterval(refresh, TICK_MS)
  const onVisible = () => {
    if (document.visibilityState === 'visible') refresh()
  }
  document.addEventListener('visibilitychange', onVisible)
  if (getCurrentScope()) {
    onScopeDispose(() => {
      clearInterval(timer)
      document.removeEventListener('visibilitychange', onVisible)
    })
  }
  return { today, refresh }
}
