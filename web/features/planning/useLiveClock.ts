// The current day and minute in the user's zone, refreshed at every minute boundary while the page shows.
import { onBeforeUnmount, onMounted, ref } from 'vue'
import { getUserTimezone, isoToZoneLocal } from '@/core/time'

export function readClock(zone: string, now: number = Date.now()) {
  const wall = isoToZoneLocal(now, zone)
  const hours = Number(wall.slice(11, 13))
  const minutes = Number(wall.slice(14, 16))
  return { today: wall.slice(0, 10), currentTime: wall.slice(11, 16), currentMinute: hours * 60 + minutes }
}

export function useLiveClock(zone: () => string = getUserTimezone) {
  const first = readClock(zone())
  const today = ref(first.today)
  const currentTime = ref(first.currentTime)
  const currentMinute = ref(first.currentMinute)
  let timer: ReturnType<typeof setTimeout> | null = null

  function refresh(): void {
    const now = Date.now()
    const next = readClock(zone(), now)
    today.value = next.today
    currentTime.value = next.currentTime
    currentMinute.value = next.currentMinute
    if (timer) clearTimeout(timer)
    timer = null
    if (document.visibilityState !== 'hidden') timer = setTimeout(refresh, 60_000 - (now % 60_000))
  }

  onMounted(() => {
    refresh()
    window.addEventListener('focus', refresh)
    document.addEventListener('visibilitychange', refresh)
  })
  onBeforeUnmount(() => {
    if (timer) clearTimeout(timer)
    window.removeEventListener('focus', refresh)
    document.removeEventListener('visibilitychange', refresh)
  })
  return { today, currentTime, currentMinute, refresh }
}
