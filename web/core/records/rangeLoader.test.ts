import { describe, expect, it, vi } from 'vitest'
import { createRangeLoader, RangeLoadError, type RecordsPageAnswer, type RecordsPageQuery } from './rangeLoader'

interface Call {
  query: RecordsPageQuery
  extra: unknown
  resolve: (answer: RecordsPageAnswer<string>) => void
  reject: (error: unknown) => void
}

// A records service whose answers the test releases one by one.
function heldService() {
  const calls: Call[] = []
  const fetchPage = vi.fn(
    (query: RecordsPageQuery, extra: unknown) =>
      new Promise<RecordsPageAnswer<string>>((resolve, reject) => calls.push({ query, extra, resolve, reject })),
  )
  const pagesAsked = () => calls.map((c) => c.query.page)
  return { calls, fetchPage, pagesAsked }
}

const answer = (page: number, pages?: unknown): RecordsPageAnswer<string> => ({
  success: true,
  data: { records: [`p${page}a`, `p${page}b`], pagination: pages === undefined ? undefined : { total: 0, pages } },
})
const settle = () => new Promise((resolve) => setTimeout(resolve, 0))
const badRequest = { response: { status: 400 } }

describe('createRangeLoader', () => {
  it('asks page 1, then the other pages in groups of the concurrency, and keeps page order', async () => {
    const { calls, fetchPage, pagesAsked } = heldService()
    const load = createRangeLoader(fetchPage, 4)('2026-01-01', '2026-12-31', 'key')
    await settle()
    expect(pagesAsked()).toEqual([1])
    expect(calls[0]!.query).toEqual({ startDate: '2026-01-01', endDate: '2026-12-31', limit: 500, page: 1 })
    expect(calls[0]!.extra).toBe('key')

    calls[0]!.resolve(answer(1, 7))
    await settle()
    expect(pagesAsked()).toEqual([1, 2, 3, 4, 5])
    for (const call of calls.slice(1).reverse()) call.resolve(answer(call.query.page))
    await settle()
    expect(pagesAsked()).toEqual([1, 2, 3, 4, 5, 6, 7])
    calls[6]!.resolve(answer(7))
    calls[5]!.resolve(answer(6))

    expect(await load).toEqual([1, 2, 3, 4, 5, 6, 7].flatMap((p) => [`p${p}a`, `p${p}b`]))
  })

  it('admits at most the concurrency across all loads, in arrival order', async () => {
    let inFlight = 0
    let most = 0
    const order: string[] = []
    const fetchPage = async ({ startDate, page }: RecordsPageQuery) => {
      order.push(`${startDate}#${page}`)
      most = Math.max(most, ++inFlight)
      await settle()
      inFlight--
      return answer(page, 5)
    }
    const load = createRangeLoader(fetchPage, 2)
    const results = await Promise.all([load('a', 'z'), load('b', 'z'), load('c', 'z')])
    expect(most).toBe(2)
    expect(order.slice(0, 3)).toEqual(['a#1', 'b#1', 'c#1'])
    expect(results.map((r) => r.length)).toEqual([10, 10, 10])
  })

  it('shares one load between identical requests in flight, and only while in flight', async () => {
    const fetchPage = vi.fn(async ({ page }: RecordsPageQuery) => answer(page, 2))
    const load = createRangeLoader(fetchPage)
    const [a, b, c] = await Promise.all([load('s', 'e', { gen: 1 }), load('s', 'e', { gen: 1 }), load('s', 'e', { gen: 2 })])
    expect(a).toBe(b)
    expect(c).not.toBe(a)
    expect(fetchPage).toHaveBeenCalledTimes(4)
    await load('s', 'e', { gen: 1 })
    expect(fetchPage).toHaveBeenCalledTimes(6)
  })

  it.each([
    ['an axios-style error', badRequest],
    ['an error carrying its status', { status: 400 }],
  ])('repeats a first page refused with 400 (%s) with 100 records a page', async (_name, refusal) => {
    const fetchPage = vi.fn(async ({ page, limit }: RecordsPageQuery) => {
      if (limit === 500) throw refusal
      return answer(page, 3)
    })
    expect(await createRangeLoader(fetchPage)('s', 'e')).toHaveLength(6)
    expect(fetchPage.mock.calls.map(([q]) => [q.page, q.limit])).toEqual([
      [1, 500],
      [1, 100],
      [2, 100],
      [3, 100],
    ])
  })

  it('passes other failures of page 1 on without retrying', async () => {
    const failure = { response: { status: 500, data: { error: 'boom' } } }
    const fetchPage = vi.fn(async () => {
      throw failure
    })
    await expect(createRangeLoader(fetchPage)('s', 'e')).rejects.toBe(failure)
    expect(fetchPage).toHaveBeenCalledTimes(1)
  })

  it.each<[string, (page: number) => RecordsPageAnswer<string> | Promise<never>, unknown]>([
    ['a page that fails to arrive', () => Promise.reject(badRequest), badRequest],
    ['a page the service refuses', () => ({ success: false, error: '服务繁忙' }), new RangeLoadError('服务繁忙', 3)],
    ['a page with only a message', () => ({ success: false, message: '请稍后' }), new RangeLoadError('请稍后', 3)],
    ['a page without a record list', () => ({ success: true, data: {} }), new RangeLoadError('记录未完整加载，请重试', 3)],
  ])('fails the whole load on %s instead of returning part of it', async (_name, third, failure) => {
    const fetchPage = async ({ page }: RecordsPageQuery) => (page === 3 ? third(page) : answer(page, 4))
    const load = createRangeLoader(fetchPage)('s', 'e')
    await expect(load).rejects.toEqual(failure)
    if (failure instanceof RangeLoadError) await expect(load).rejects.toMatchObject({ page: 3 })
  })

  it.each([
    ['no pagination counts as one page', undefined, 2],
    ['zero pages keeps the first page', 0, 2],
  ])('%s', async (_name, pages, count) => {
    const fetchPage = vi.fn(async ({ page }: RecordsPageQuery) => answer(page, pages))
    expect(await createRangeLoader(fetchPage)('s', 'e')).toHaveLength(count)
    expect(fetchPage).toHaveBeenCalledTimes(1)
  })

  it.each([-1, 2.5, '3', Number.NaN])('refuses the page count %j', async (pages) => {
    const fetchPage = async ({ page }: RecordsPageQuery) => answer(page, pages)
    await expect(createRangeLoader(fetchPage)('s', 'e')).rejects.toThrow('记录分页信息无效')
  })

  it.each([0, -2, 1.5, Number.NaN])('refuses the concurrency %s at once', (concurrency) => {
    expect(() => createRangeLoader(async () => answer(1), concurrency)).toThrow('无效并发数')
  })
})
