import { computed, onBeforeUnmount, onMounted, ref, watch, type Ref } from 'vue'
import { apiEnvironment } from '@/core/api/apiEnvironment'
import { localStore } from '@/core/storage/safeStorage'
import { useAuthStore } from '@/core/stores/auth'
import { isoToZoneLocal } from '@/core/time/zoneConversion'
import { flushCheckins, sendCheckin } from './checkinSync'
import { dayInZone, recordCheckin, type HomeCheckin, type WakeError, type WakeMeaning, type WakeRecord } from './wakeRecord'
import { wakeStats } from './wakeStats'
import { enqueueCheckin, loadQueue, loadWakeRecord, saveQueue, saveWakeRecord, wakeRecordKey } from './wakeStorage'

const CLOCK_TICK_MS = 60_000
const FLUSH_ROUNDS = 3
const NOON = 12

export interface SaveOptions {
  day: string
  time?: string
  startedFrom?: string | null
  meaning?: WakeMeaning
}

/** The wake check-in of one user, day and zone: the local record, its saves and their sync. */
export function useWakeCheckin(userId: Ref<number>, selectedDay: Ref<string>, zone: Ref<string>) {
  const auth = useAuthStore()
  const record = ref<WakeRecord | 'storage'>(loadWakeRecord(localStore, userId.value))
  const now = ref(Date.now())
  const syncPending = ref(false)

  const readable = computed(() => record.value !== 'storage')
  const entries = computed<HomeCheckin[]>(() => (record.value === 'storage' ? [] : record.value.entries))
  const today = computed(() => dayInZone(now.value, zone.value))
  const selectedEntry = computed(() => entries.value.find((e) => e.day === selectedDay.value) ?? null)
  const stats = computed(() => wakeStats(entries.value, selectedDay.value, zone.value))

  function reload(): void {
    record.value = loadWakeRecord(localStore, userId.value)
    now.value = Date.now()
  }

  function timeOf(entry: HomeCheckin): string {
    return isoToZoneLocal(entry.eventAt, entry.timezone).slice(11, 16)
  }

  /** Whether a click records at once: today, a readable record, and a morning or a check-in-only default. */
  function recordsAtOnce(): boolean {
    if (record.value === 'storage' || selectedDay.value !== today.value) return false
    const hour = Number(isoToZoneLocal(now.value, zone.value).slice(11, 13))
    return hour < NOON || record.value.defaultMeaning === 'checkin'
  }

  async function flush(): Promise<void> {
    const token = auth.token
    const user = userId.value
    if (!token || auth.user?.id !== user) return
    const deps = {
      userId: user,
      token,
      load: () => loadQueue(localStore, user),
      save: (queue: Parameters<typeof saveQueue>[2]) => void saveQueue(localStore, user, queue),
      send: (entry: Parameters<typeof sendCheckin>[1], t: string) => sendCheckin(apiEnvironment.getCurrentApiUrl(), entry, t),
      stillCurrent: () => auth.user?.id === user && auth.token === token,
    }
    let result = await flushCheckins(deps)
    for (let round = 1; round < FLUSH_ROUNDS && result === 'remaining'; round++) result = await flushCheckins(deps)
    if (result !== 'stopped') syncPending.value = loadQueue(localStore, user).length > 0
  }

  /** Saves a check-in; the error names why it was not saved, with the entry found when there is one. */
  function save(options: SaveOptions): { entry: HomeCheckin } | { error: WakeError; entry?: HomeCheckin } {
    reload()
    if (record.value === 'storage') return { error: 'storage' }
    const result = recordCheckin(record.value, { ...options, zone: zone.value, now: now.value })
    if ('error' in result) return result
    if (!saveWakeRecord(localStore, userId.value, result.record)) return { error: 'storage' }
    record.value = result.record
    const queued = enqueueCheckin(loadQueue(localStore, userId.value), {
      day: result.entry.day, timezone: result.entry.timezone, meaning: result.entry.meaning ?? 'wake',
    })
    saveQueue(localStore, userId.value, queued)
    void flush()
    return { entry: result.entry }
  }

  function onStorage(event: StorageEvent): void {
    if (event.key === wakeRecordKey(userId.value) || event.key === null) reload()
  }
  const onOnline = (): void => void flush()

  let ticker: ReturnType<typeof setInterval> | undefined
  onMounted(() => {
    window.addEventListener('storage', onStorage)
    window.addEventListener('online', onOnline)
    ticker = setInterval(() => (now.value = Date.now()), CLOCK_TICK_MS)
    void flush()
  })
  onBeforeUnmount(() => {
    window.removeEventListener('storage', onStorage)
    window.removeEventListener('online', onOnline)
    clearInterval(ticker)
  })
  watch(userId, () => {
    reload()
    void flush()
  })

  return { record, readable, entries, today, now, selectedEntry, stats, syncPending, reload, timeOf, recordsAtOnce, save, flush }
}
