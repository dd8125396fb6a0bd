// The user's time records as pages, views and the focus timer share them: `records` (newest start
// first), a cache per calendar year, and the writes. Every load is tied to a key of the session
// token, the user's zone and a generation that each successful write advances, so an answer that
// arrives after an account, zone or data change is dropped instead of overwriting newer state, and
// everything held is forgotten when the account changes.
import { defineStore } from 'pinia'
import { computed, ref, shallowRef } from 'vue'
import { ApiFailure, apiErrorText, loggable } from '@/core/api/apiError'
import type { ApiEnvelope } from '@/core/api/apiEnvelope'
import type { ApiTimeRecord, RecordsPage } from '@/core/api/services/recordsApi'
import { createRangeLoader } from '@/core/records/rangeLoader'
import { AUTH_TOKEN } from '@/core/session/sessionKeys'
import { getToken } from '@/core/session/tokenStorage'
import { onAccountChange } from '@/core/stores/accountChange'
import { useAuthStore } from '@/core/stores/auth'
import { yearBounds } from '@/core/time/periodBounds'
import { getUserTimezone } from '@/core/time/userTimezone'
import { createdRecords, recordStoreApi } from './recordStoreApi'
import { captureLocationIfEnabled, type LocationSnapshot } from '../location/locationSnapshot'
import { rangeOf, sortNewestFirst, startDate, startsWithin, type InstantRange } from './recordOrder'
import { fromWire, toCreateBody, toUpdateBody, type NewStoreRecord, type RecordChanges, type StoreRecord } from './recordWire'

export type { NewStoreRecord, RecordChanges, StoreRecord } from './recordWire'

export const STALE_LOAD_TEXT = '记录或账户已更新，请重新加载'

/** A load whose account, zone or data changed while it ran; its answer was dropped. */
export class StaleRecordLoad extends Error {
  constructor() {
    super(STALE_LOAD_TEXT)
    this.name = 'StaleRecordLoad'
  }
}

export interface RecordsPageResult {
  records: StoreRecord[]
  hasMore: boolean
  total: number
  currentPage: number
  totalPages: number
}

const PAGE_SIZE = 100
// Saved records go in front; only this many of the joined list are re-sorted.
const SORTED_HEAD = 100

function pageOf(answer: ApiEnvelope<RecordsPage>, fallback: string): RecordsPage {
  if (answer?.success === true && Array.isArray(answer.data?.records)) return answer.data
  throw new ApiFailure(answer?.error || answer?.message || fallback, { status: 200, data: answer })
}

function yearRange(year: number, zone: string): InstantRange {
  const { startDate: from, endDate: to } = yearBounds(year, zone)
  return rangeOf(from, to, zone)
}

export const useTimeRecordStore = defineStore('timeRecord', () => {
  const records = shallowRef<StoreRecord[]>([])
  const running = ref(0)
  const loading = computed(() => running.value > 0)
  const error = ref<string | null>(null)
  const totalCount = ref(0)
  const yearCache = shallowRef(new Map<number, StoreRecord[]>())
  const generation = ref(0)
  // Loads that replace `records` wholesale: only the latest one may land.
  let replaceTicket = 0

  const loadKey = () => JSON.stringify([getToken(AUTH_TOKEN), getUserTimezone(), generation.value])

  const rangeLoad = createRangeLoader<ApiTimeRecord, string>((query, key) =>
    key === loadKey() ? recordStoreApi.page(query) : Promise.reject(new StaleRecordLoad()),
  )

  const todayRecords = computed(() => {
    const zone = getUserTimezone()
    const today = startDate({ start_time: new Date().toISOString() }, zone)
    return records.value.filter((r) => startDate(r, zone) === today)
  })
  const allTags = computed(() => [...new Set(records.value.flatMap((r) => r.tags))])

  async function run<T>(operation: () => Promise<T>): Promise<T> {
    running.value++
    error.value = null
    try {
      return await operation()
    } finally {
      running.value--
    }
  }

  function invalidateRecordLoads(): void {
    generation.value++
  }

  async function snapshot(): Promise<LocationSnapshot | null> {
    const user = useAuthStore().user
    try {
      return await captureLocationIfEnabled(user?.settings?.locationCapture, user?.id)
    } catch {
      return null
    }
  }

  function heldRecord(id: number): StoreRecord | undefined {
    for (const list of [records.value, ...yearCache.value.values()]) {
      const found = list.find((r) => r.id === id)
      if (found) return found
    }
    return undefined
  }

  const fetchRecords = () =>
    run(async () => {
      const mine = ++replaceTicket
      const key = loadKey()
      const current = () => mine === replaceTicket && key === loadKey()
      try {
        const first = pageOf(await recordStoreApi.page({ limit: PAGE_SIZE, page: 1 }), '获取记录失败')
        const all = [...first.records]
        const pages = first.pagination?.pages ?? 1
        const rest = []
        for (let page = 2; page <= pages; page++) rest.push(recordStoreApi.page({ limit: PAGE_SIZE, page }))
        // Every page must arrive: a page left out would look like records that do not exist.
        for (const answer of await Promise.all(rest)) all.push(...pageOf(answer, '获取记录失败').records)
        if (!current()) return
        records.value = sortNewestFirst(all.map(fromWire))
        totalCount.value = first.pagination?.total ?? all.length
      } catch (e) {
        if (!current()) return
        records.value = []
        error.value = apiErrorText(e, '获取记录失败')
        console.error('Error fetching records:', loggable(e))
      }
    })

  const fetchTodayRecords = () =>
    run(async () => {
      const mine = ++replaceTicket
      const key = loadKey()
      const current = () => mine === replaceTicket && key === loadKey()
      try {
        const page = pageOf(await recordStoreApi.page({ limit: PAGE_SIZE, page: 1 }), '获取记录失败')
        if (!current()) return
        const zone = getUserTimezone()
        const today = startDate({ start_time: new Date().toISOString() }, zone)
        records.value = sortNewestFirst(page.records.map(fromWire).filter((r) => startDate(r, zone) === today))
      } catch (e) {
        if (!current()) return
        records.value = []
        error.value = apiErrorText(e, '获取记录失败')
        console.error('Error fetching today records:', loggable(e))
      }
    })

  /** All records of a range; `records` untouched. Fails when the key changed before all pages were in. */
  const loadRecordsInRange = (start: string, end: string) =>
    run(async () => {
      const key = loadKey()
      const wire = await rangeLoad(start, end, key)
      if (key !== loadKey()) throw new StaleRecordLoad()
      return wire.map(fromWire)
    })

  /** Loads a range into `records` and the year cache; null when it failed or went stale. */
  const fetchRecordsByDateRange = (start: string, end: string, year: number) =>
    run(async (): Promise<StoreRecord[] | null> => {
      const key = loadKey()
      const zone = getUserTimezone()
      const wholeYear = start === `${year}-01-01` && end === `${year}-12-31`
      const bounds = wholeYear ? yearBounds(year, zone) : { startDate: start, endDate: end }
      try {
        const loaded = sortNewestFirst(await loadRecordsInRange(bounds.startDate, bounds.endDate))
        if (key !== loadKey()) return null
        const range = rangeOf(bounds.startDate, bounds.endDate, zone)
        const cache = new Map(yearCache.value)
        if (wholeYear) cache.set(year, loaded)
        else {
          for (const [cached, list] of cache) {
            const within = yearRange(cached, zone)
            if (within.to < range.from || within.from > range.to) continue
            const kept = list.filter((r) => !startsWithin(r, range))
            cache.set(cached, sortNewestFirst([...kept, ...loaded.filter((r) => startsWithin(r, within))]))
          }
        }
        yearCache.value = cache
        records.value = sortNewestFirst([...loaded, ...records.value.filter((r) => !startsWithin(r, range))])
        return loaded
      } catch (e) {
        if (key === loadKey() && !(e instanceof StaleRecordLoad)) {
          error.value = apiErrorText(e, '获取记录失败')
          console.error('Error fetching records by date range:', loggable(e))
        }
        return null
      }
    })

  const fetchRecordsByDateRangePaginated = (start: string, end: string, page = 1, limit = 500, append = false) =>
    run(async (): Promise<RecordsPageResult> => {
      const key = loadKey()
      // Appended pages belong to the latest replacing load; a newer one drops them.
      const mine = append ? replaceTicket : ++replaceTicket
      try {
        const body = pageOf(await recordStoreApi.page({ startDate: start, endDate: end, limit, page }), '获取记录失败')
        if (key !== loadKey() || mine !== replaceTicket) throw new StaleRecordLoad()
        const got = body.records.map(fromWire)
        records.value = sortNewestFirst(append ? [...records.value, ...got] : got)
        const totalPages = body.pagination?.pages ?? 1
        const total = body.pagination?.total ?? got.length
        return { records: records.value, hasMore: page < totalPages, total, currentPage: page, totalPages }
      } catch (e) {
        if (!(e instanceof StaleRecordLoad)) {
          error.value = apiErrorText(e, '获取记录失败')
          console.error('Error fetching paginated records:', loggable(e))
        }
        throw e
      }
    })

  /** Creates the records in one batch; a failure keeps its HTTP status and body for the caller (409: overlap). */
  const saveRecords = (list: readonly NewStoreRecord[]) =>
    run(async () => {
      const location = await snapshot()
      try {
        const answer = await recordStoreApi.createBatch(list.map((r) => toCreateBody(r, location)))
        if (answer?.success !== true) throw new ApiFailure(answer?.error || '保存记录失败', { status: 200, data: answer })
        invalidateRecordLoads()
        const saved = sortNewestFirst(createdRecords(answer.data).map(fromWire))
        if (records.value.length === 0) records.value = saved
        else {
          const joined = [...saved, ...records.value]
          records.value = [...sortNewestFirst(joined.slice(0, SORTED_HEAD)), ...joined.slice(SORTED_HEAD)]
        }
        totalCount.value += saved.length
        return saved
      } catch (e) {
        error.value = apiErrorText(e, '保存记录失败')
        console.error('Error saving records:', loggable(e))
        throw e
      }
    })

  const updateRecord = (id: number, changes: RecordChanges) =>
    run(async () => {
      const body = toUpdateBody(changes)
      if (!('capture_location' in changes) && !heldRecord(id)?.capture_location) {
        const location = await snapshot()
        if (location) body.captureLocation = location
      }
      try {
        const answer = await recordStoreApi.update(id, body)
        const wire = answer?.success === true ? answer.data?.record : undefined
        if (!wire) throw new ApiFailure(answer?.error || '更新记录失败', { status: 200, data: answer })
        invalidateRecordLoads()
        const updated = fromWire(wire)
        records.value = records.value.map((r) => (r.id === id ? updated : r))
      } catch (e) {
        error.value = apiErrorText(e, '更新记录失败')
        console.error('Error updating record:', loggable(e))
        throw e
      }
    })

  const deleteRecord = (id: number) =>
    run(async () => {
      try {
        const answer = await recordStoreApi.remove(id)
        if (answer?.success !== true) throw new ApiFailure(answer?.error || '删除记录失败', { status: 200, data: answer })
        invalidateRecordLoads()
        records.value = records.value.filter((r) => r.id !== id)
      } catch (e) {
        error.value = apiErrorText(e, '删除记录失败')
        console.error('Error deleting record:', loggable(e))
        throw e
      }
    })

  function getYearRecords(year: number): StoreRecord[] {
    const cached = yearCache.value.get(year)
    if (cached) return cached
    const within = yearRange(year, getUserTimezone())
    return records.value.filter((r) => startsWithin(r, within))
  }

  const hasYearRecords = (year: number) => yearCache.value.has(year)

  /** Forgets everything held; loads on their way are dropped by the advanced generation. */
  function resetForAccount(): void {
    records.value = []
    yearCache.value = new Map()
    totalCount.value = 0
    error.value = null
    replaceTicket++
    invalidateRecordLoads()
  }
  onAccountChange(resetForAccount)

  return {
    records, loading, error, totalCount, yearCache, loadGeneration: generation,
    todayRecords, allTags,
    fetchRecords, fetchTodayRecords, loadRecordsInRange, fetchRecordsByDateRange, fetchRecordsByDateRangePaginated,
    invalidateRecordLoads, resetForAccount, saveRecords, updateRecord, deleteRecord, getYearRecords, hasYearRecords,
  }
})
