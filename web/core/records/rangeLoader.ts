// Loads every page of records in a date range. One loader is shared by its store: the semaphore bounds the
// requests of all its loads together, and identical loads in flight share one promise.
import { httpStatus } from '@/core/api/apiError'

export interface RecordsPageQuery {
  startDate: string
  endDate: string
  limit: number
  page: number
}

export interface RecordsPageAnswer<R> {
  success?: boolean
  data?: { records?: R[]; pagination?: { total?: number; pages?: unknown } } | null
  message?: string
  error?: string
}

export type RecordsPageFn<R, X> = (query: RecordsPageQuery, extra: X | undefined) => Promise<RecordsPageAnswer<R>>

export type RangeLoad<R, X> = (startDate: string, endDate: string, extra?: X) => Promise<R[]>

/** A page answer that cannot be used; the load fails with it and returns nothing partial. */
export class RangeLoadError extends Error {
  constructor(
    message: string,
    readonly page: number,
  ) {
    super(message)
    this.name = 'RangeLoadError'
  }
}

const FIRST_LIMIT = 500
const FALLBACK_LIMIT = 100

function createSemaphore(size: number) {
  let running = 0
  const waiting: Array<() => void> = []
  return async function run<T>(task: () => Promise<T>): Promise<T> {
    if (running >= size) await new Promise<void>((resolve) => waiting.push(resolve))
    else running++
    try {
      return await task()
    } finally {
      // The slot passes straight to the next waiter, in arrival order.
      const next = waiting.shift()
      if (next) next()
      else running--
    }
  }
}

function recordsOf<R>(answer: RecordsPageAnswer<R>, page: number): R[] {
  const records = answer?.data?.records
  if (answer?.success === true && Array.isArray(records)) return records
  throw new RangeLoadError(answer?.error || answer?.message || '记录未完整加载，请重试', page)
}

function pageCountOf(answer: RecordsPageAnswer<unknown>): number {
  const pages = answer.data?.pagination?.pages
  if (pages === undefined || pages === null) return 1
  if (typeof pages !== 'number' || !Number.isInteger(pages) || pages < 0) throw new RangeLoadError('记录分页信息无效', 1)
  return pages
}

export function createRangeLoader<R, X = unknown>(fetchPage: RecordsPageFn<R, X>, concurrency = 4): RangeLoad<R, X> {
  if (!Number.isInteger(concurrency) || concurrency < 1) throw new Error('无效并发数')
  const admit = createSemaphore(concurrency)
  const running = new Map<string, Promise<R[]>>()

  async function loadAll(startDate: string, endDate: string, extra: X | undefined): Promise<R[]> {
    const ask = (page: number, limit: number) => admit(() => fetchPage({ startDate, endDate, limit, page }, extra))

    let limit = FIRST_LIMIT
    let first: RecordsPageAnswer<R>
    try {
      first = await ask(1, limit)
    } catch (error) {
      // A service that does not take pages of 500 answers 400.
      if (httpStatus(error) !== 400) throw error
      limit = FALLBACK_LIMIT
      first = await ask(1, limit)
    }
    const records = [...recordsOf(first, 1)]
    const pages = pageCountOf(first)

    for (let from = 2; from <= pages; from += concurrency) {
      const group: Promise<R[]>[] = []
      for (let page = from; page < from + concurrency && page <= pages; page++) {
        group.push(ask(page, limit).then((answer) => recordsOf(answer, page)))
      }
      for (const pageRecords of await Promise.all(group)) records.push(...pageRecords)
    }
    return records
  }

  return (startDate, endDate, extra) => {
    const key = JSON.stringify([extra ?? null, startDate, endDate])
    let load = running.get(key)
    if (!load) {
      load = loadAll(startDate, endDate, extra).finally(() => running.delete(key))
      running.set(key, load)
    }
    return load
  }
}
