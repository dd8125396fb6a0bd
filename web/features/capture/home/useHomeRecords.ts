// The records behind the home page: a month cache filled for this month and the previous one, the
// whole current year once the browser is idle, and the selected day read from them.
import { computed, ref, shallowRef, type Ref } from 'vue'
import { loggable } from '@/core/api/apiError'
import { monthBounds } from '@/core/time/periodBounds'
import { getUserTimezone } from '@/core/time/userTimezone'
import { addDays } from '@/core/time/calendarMath'
import { onAccountChange } from '@/core/stores/accountChange'
import { byMonth, dayRecordsOf, mergeIntoMonths, monthKeyOf } from './homeDayRecords'
import { sortNewestFirst, startDate } from '../records/recordOrder'
import type { StoreRecord } from '../records/recordWire'
import { StaleRecordLoad, useTimeRecordStore } from '../records/timeRecord.store'

const IDLE_TIMEOUT_MS = 2500
const IDLE_FALLBACK_MS = 1200

export type LoadState = 'idle' | 'loading' | 'done' | 'error'

export const todayInZone = (zone: string = getUserTimezone()) => startDate({ start_time: new Date().toISOString() }, zone)

function previousMonthKey(date: string): string {
  return monthKeyOf(addDays(`${monthKeyOf(date)}-01`, -1))
}

export function useHomeRecords(selectedDate: Ref<string>, onLoadFailure: () => void) {
  const store = useTimeRecordStore()
  const months = shallowRef(new Map<string, readonly StoreRecord[]>())
  // The page opens by loading: an empty day is not shown before its records had a chance to arrive.
  const state = ref<LoadState>('loading')
  let idleHandle: { cancel: () => void } | null = null

  // Another account's months must never be shown or checked against, not even until the page reloads them.
  onAccountChange(() => {
    idleHandle?.cancel()
    months.value = new Map()
    state.value = 'loading'
  })

  const dayRecords = computed(() =>
    dayRecordsOf(selectedDate.value, months.value, store.yearCache, store.records, getUserTimezone()),
  )

  async function loadMonth(key: string): Promise<void> {
    for (let attempt = 0; ; attempt++) {
      const [year, month] = key.split('-').map(Number) as [number, number]
      const { startDate: from, endDate: to } = monthBounds(year, month, getUserTimezone())
      try {
        const list = await store.loadRecordsInRange(from, to)
        months.value = new Map(months.value).set(key, sortNewestFirst(list))
        return
      } catch (e) {
        // A save or a session change overtook the load: its data is newer, so ask once more.
        if (e instanceof StaleRecordLoad && attempt === 0) continue
        throw e
      }
    }
  }

  async function loadMonths(keys: string[], quiet = false): Promise<boolean> {
    if (!quiet) state.value = 'loading'
    try {
      await Promise.all([...new Set(keys)].map(loadMonth))
      state.value = 'done'
      return true
    } catch (e) {
      console.error('Error loading home months:', loggable(e))
      state.value = 'error'
      onLoadFailure()
      return false
    }
  }

  async function loadYear(year: number): Promise<boolean> {
    const loaded = await store.fetchRecordsByDateRange(`${year}-01-01`, `${year}-12-31`, year)
    if (!loaded) return false
    const found = byMonth(loaded, getUserTimezone())
    const next = new Map(months.value)
    for (let month = 1; month <= 12; month++) {
      const key = `${year}-${String(month).padStart(2, '0')}`
      next.set(key, found.get(key) ?? [])
    }
    months.value = next
    return true
  }

  /** After records were made elsewhere (a quick button): each year again, one after the other; false on a failure. */
  async function reloadYears(years: readonly number[]): Promise<boolean> {
    store.invalidateRecordLoads()
    for (const year of new Set(years)) {
      if (!(await loadYear(year))) return false
    }
    return true
  }

  function whenIdle(run: () => void): { cancel: () => void } {
    if (typeof window.requestIdleCallback === 'function') {
      const id = window.requestIdleCallback(run, { timeout: IDLE_TIMEOUT_MS })
      return { cancel: () => window.cancelIdleCallback(id) }
    }
    const id = setTimeout(run, IDLE_FALLBACK_MS)
    return { cancel: () => clearTimeout(id) }
  }

  async function open(): Promise<void> {
    idleHandle?.cancel()
    months.value = new Map()
    const today = todayInZone()
    const loaded = loadMonths([monthKeyOf(today), previousMonthKey(today), monthKeyOf(selectedDate.value)])
    idleHandle = whenIdle(() => void loadYear(Number(today.slice(0, 4))))
    await loaded
  }

  /** Loads the selected day's month when nothing holds it yet. */
  function ensureMonthOf(date: string): void {
    const key = monthKeyOf(date)
    if (!months.value.has(key) && !store.hasYearRecords(Number(date.slice(0, 4)))) void loadMonths([key])
  }

  const refreshMonthOf = (date: string) => loadMonths([monthKeyOf(date)], true)

  function mergeSaved(saved: readonly StoreRecord[]): void {
    months.value = mergeIntoMonths(months.value, saved, getUserTimezone())
  }

  function stop(): void {
    idleHandle?.cancel()
    idleHandle = null
  }

  return { months, state, dayRecords, open, ensureMonthOf, refreshMonthOf, reloadYears, mergeSaved, stop, retry: () => open() }
}
