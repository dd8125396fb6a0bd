// The analytics page's period: what it loads for the device-side panels, its per-year record cache
// and the period's records and todos. Days are the user's, never the device clock's.
import { computed, ref, shallowRef } from 'vue'
import { loggable } from '@/core/api/apiError'
import { getUserTimezone } from '@/core/time/userTimezone'
import { recordStoreApi } from '@/features/capture/records/recordStoreApi'
import { fromWire } from '@/features/capture/records/recordWire'
import { useTimeRecordStore, type StoreRecord } from '@/features/capture/records/timeRecord.store'
import type { TodoHttp } from '@/features/todos/todoHttp'
import { useTodos } from '@/features/todos/useTodos'
import { dateInZone, periodLoad, periodSpan, type PeriodId } from './analyticsPeriods'
import { byStartYear, recordsOfPeriod, todosOfPeriod } from './periodRecords'

const SWEEP_PAGE = 100
const FIRST_CACHED_YEAR = 2020
const ALL_CACHED_PAUSE_MS = 300

export interface PeriodOptions {
  /** Milliseconds now; tests pass their own. */
  now?: () => number
  pause?: (ms: number) => Promise<void>
  todoHttp?: TodoHttp
}

const wait = (ms: number) => new Promise<void>((resolve) => setTimeout(resolve, ms))

function pageOf(answer: Awaited<ReturnType<typeof recordStoreApi.page>>) {
  if (answer?.success !== true || !Array.isArray(answer.data?.records)) throw new Error(answer?.message || '记录未完整加载')
  return answer.data
}

/** Every record of the account: page 1, then all further pages at once; nothing unless every page came. */
async function sweepAllRecords(): Promise<StoreRecord[]> {
  const first = pageOf(await recordStoreApi.page({ limit: SWEEP_PAGE, page: 1 }))
  const pages = first.pagination?.pages ?? 1
  const rest = []
  for (let page = 2; page <= pages; page++) rest.push(recordStoreApi.page({ limit: SWEEP_PAGE, page }))
  const all = [...first.records]
  for (const answer of await Promise.all(rest)) all.push(...pageOf(answer).records)
  return all.map(fromWire)
}

export function useAnalyticsPeriod(options: PeriodOptions = {}) {
  const now = options.now ?? Date.now
  const pause = options.pause ?? wait
  const store = useTimeRecordStore()
  const todoState = useTodos(options.todoHttp)

  const period = ref<PeriodId>('today')
  const customStart = ref('')
  const customEnd = ref('')
  /** The custom range as last confirmed; nothing loads before. */
  const confirmed = ref<{ start: string; end: string } | null>(null)
  const yearCache = shallowRef(new Map<number, StoreRecord[]>())
  const loading = ref(false)
  let sweeping: Promise<void> | null = null

  const zone = () => getUserTimezone()
  const today = ref(dateInZone(now(), zone()))

  const span = computed(() => periodSpan(period.value, today.value, confirmed.value ?? undefined))
  const records = computed(() =>
    recordsOfPeriod(period.value, span.value, { store: store.records, years: yearCache.value }, zone()),
  )
  const todos = computed(() => todosOfPeriod(period.value, span.value, todoState.todos.value, zone()))

  async function sweepYears(): Promise<void> {
    if (sweeping) return
    sweeping = (async () => {
      try {
        yearCache.value = byStartYear(await sweepAllRecords(), zone())
      } catch (e) {
        // A partial sweep would drop records from every panel that reads the cache: keep none.
        console.error('Error loading the year records:', loggable(e))
      } finally {
        sweeping = null
      }
    })()
    return sweeping
  }

  async function loadFor(id: PeriodId): Promise<void> {
    const plan = periodLoad(id, today.value, zone(), confirmed.value ?? undefined)
    if (plan.kind === 'range') {
      await store.fetchRecordsByDateRange(plan.window.startIso, plan.window.endIso, Number(today.value.slice(0, 4)))
    } else if (plan.kind === 'years') {
      const year = Number(today.value.slice(0, 4))
      const everyYear = Array.from({ length: year - FIRST_CACHED_YEAR + 1 }, (_, i) => FIRST_CACHED_YEAR + i)
      if (id === 'all' && everyYear.every((y) => yearCache.value.has(y))) await pause(ALL_CACHED_PAUSE_MS)
      else if (id === 'all' ? true : !yearCache.value.has(plan.year)) await sweepYears()
    }
  }

  async function fetchTodos(): Promise<void> {
    try {
      await todoState.fetchTodos()
    } catch (e) {
      console.error('Error loading todos:', loggable(e))
    }
  }

  async function run(id: PeriodId): Promise<void> {
    loading.value = true
    try {
      // The todos do not depend on the records: both load at once, so a year's sweep does not wait for them.
      await Promise.all([loadFor(id), fetchTodos()])
    } catch (e) {
      console.error('Error loading the period records:', loggable(e))
    } finally {
      loading.value = false
    }
  }

  /** Chooses a period; a custom one waits for `confirmCustom`. */
  async function select(id: PeriodId): Promise<void> {
    today.value = dateInZone(now(), zone())
    period.value = id
    if (id === 'customRange') {
      confirmed.value = null
      return
    }
    if (id === 'today') return fetchTodos()
    await run(id)
  }

  async function confirmCustom(): Promise<void> {
    if (!customStart.value || !customEnd.value) return
    today.value = dateInZone(now(), zone())
    confirmed.value = { start: customStart.value, end: customEnd.value }
    await run('customRange')
  }

  /** The earliest and latest start of the cached records, for the "all" period's label. */
  const cachedBounds = computed(() => {
    const starts = [...yearCache.value.values()].flat().map((r) => r.start_time).sort()
    return starts.length ? { first: starts[0]!, last: starts.at(-1)! } : null
  })

  return {
    period, customStart, customEnd, confirmed, span, today, records, todos, loading, yearCache, cachedBounds,
    allTodos: todoState.todos, select, confirmCustom, fetchTodos,
  }
}
