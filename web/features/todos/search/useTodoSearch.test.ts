import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import type { TodoHttp } from '../todoHttp'
import { useTodoSearch } from './useTodoSearch'

beforeEach(() => vi.useFakeTimers())
afterEach(() => vi.useRealTimers())

function fakeHttp() {
  const request = vi.fn<TodoHttp['request']>()
  return { http: { request } as TodoHttp, request }
}

describe('useTodoSearch', () => {
  it('searches 300 ms after the last keystroke and keeps only the newest answer', async () => {
    const { http, request } = fakeHttp()
    let answerFirst: (v: unknown) => void = () => {}
    request.mockImplementationOnce(() => new Promise((resolve) => (answerFirst = resolve)))
    request.mockResolvedValueOnce({ todos: [{ id: 2, title: 'new' }] })
    const search = useTodoSearch(http)
    search.query.value = 'a'
    search.searchSoon()
    search.query.value = 'ab'
    search.searchSoon()
    await vi.advanceTimersByTimeAsync(299)
    expect(request).not.toHaveBeenCalled()
    await vi.advanceTimersByTimeAsync(1)
    expect(request).toHaveBeenLastCalledWith('/todos/search?q=ab')
    search.query.value = 'abc'
    await search.search()
    answerFirst({ todos: [{ id: 1, title: 'old' }] })
    await vi.runAllTimersAsync()
    expect(search.results.value.map((t) => t.id)).toEqual([2])
  })

  it('sends nothing without a query or filter', async () => {
    const { http, request } = fakeHttp()
    const search = useTodoSearch(http)
    await search.search()
    expect(request).not.toHaveBeenCalled()
    expect(search.state.value).toBe('idle')
  })

  it('reports a failure instead of an empty result, and a retry recovers', async () => {
    const { http, request } = fakeHttp()
    request.mockRejectedValueOnce(new TypeError('Failed to fetch')).mockResolvedValueOnce({ todos: [{ id: 3 }] })
    const search = useTodoSearch(http)
    search.query.value = '周报'
    await search.search()
    expect(search.state.value).toBe('error')
    expect(search.error.value).toBe('搜索失败，请重试')
    await search.search()
    expect(search.state.value).toBe('done')
    expect(search.results.value).toHaveLength(1)
  })
})
