// @vitest-environment happy-dom
import 'fake-indexeddb/auto'
import { createPinia, setActivePinia } from 'pinia'
import { beforeEach, describe, expect, it, vi } from 'vitest'
import { apiClient } from '@/core/api/apiClient'
import { answerWith, type SentRequest } from '@/core/api/fakeAdapter'
import { useAuthStore } from '@/core/stores/auth'
import { periodSpan } from './analyticsPeriods'
import { byStartYear, todosOfPeriod } from './periodRecords'
import { recordTagPaths } from './recordTagPaths'
import { useAnalyticsPeriod } from './useAnalyticsPeriod'

const wire = (id: number, startTime: string) =>
  ({ id, startTime, endTime: startTime.replace('T09', 'T10'), content: '', tags: [], hierarchicalTags: [] })

// 31 August 2026, 12:00 in Beijing.
const NOW = Date.parse('2026-08-31T04:00:00Z')

function service(failPage?: number): SentRequest[] {
  return answerWith(apiClient, (req) => {
    const p = req.params as { page?: number; startDate?: string }
    if (req.url === '/todos') return { status: 200, data: { success: true, data: [] } }
    if (req.url !== '/records') return { status: 404 }
    if (p.page === failPage) return { status: 500, data: { success: false } }
    const records = p.startDate ? [] : [[wire(1, '2025-12-31T09:00:00+08:00')], [wire(2, '2026-03-01T09:00:00+08:00')], [wire(3, '2026-08-01T09:00:00+08:00')]][p.page! - 1]
    return { status: 200, data: { success: true, data: { records, pagination: { total: 3, pages: 3 } } } }
  })
}

beforeEach(() => {
  setActivePinia(createPinia())
  useAuthStore().setUser({ id: 1, email: 'a@b.c', nickname: 'a', settings: { timezone: 'Asia/Shanghai' } } as never)
})

describe('the period loads', () => {
  const pause = () => Promise.resolve()
  const todoHttp = { request: async <T,>() => [] as T }

  it('sweeps every page once and sorts the records by calendar year', async () => {
    const sent = service()
    const period = useAnalyticsPeriod({ now: () => NOW, pause, todoHttp })
    await period.select('year')
    await period.select('year')
    expect(sent.filter((r) => r.url === '/records')).toHaveLength(3)
    expect([...period.yearCache.value.keys()].sort()).toEqual([2025, 2026])
    expect(period.records.value.map((r) => r.id).sort()).toEqual([2, 3])
  })

  it('keeps no cache when a page of the sweep failed', async () => {
    service(2)
    const period = useAnalyticsPeriod({ now: () => NOW, pause, todoHttp })
    vi.spyOn(console, 'error').mockImplementation(() => {})
    await period.select('year')
    expect(period.yearCache.value.size).toBe(0)
    expect(period.loading.value).toBe(false)
  })

  it('loads last month from its first day, in the user zone', async () => {
    const sent = service()
    const period = useAnalyticsPeriod({ now: () => NOW, pause, todoHttp })
    await period.select('lastMonth')
    const ask = sent.find((r) => (r.params as { startDate?: string }).startDate)!
    expect(ask.params).toMatchObject({ startDate: '2026-06-30T16:00:00.000Z', endDate: '2026-08-31T15:59:59.999Z' })
  })

  it('loads nothing for a custom range until it is confirmed', async () => {
    const sent = service()
    const period = useAnalyticsPeriod({ now: () => NOW, pause, todoHttp })
    await period.select('customRange')
    expect(sent).toHaveLength(0)
    period.customStart.value = '2026-03-01'
    period.customEnd.value = '2026-03-10'
    await period.confirmCustom()
    expect(sent[0]!.params).toMatchObject({ startDate: '2026-02-28T16:00:00.000Z', endDate: '2026-03-10T15:59:59.999Z' })
  })
})

describe('what belongs to a period', () => {
  it('counts a completed todo on its completion day, another on its task day', () => {
    const span = periodSpan('lastMonth', '2026-08-31')
    const todos = [
      { id: 1, title: 'a', status: 'completed', taskDate: '2026-06-30', completedAt: '2026-07-01T01:00:00+08:00' },
      { id: 2, title: 'b', status: 'pending', taskDate: '2026-07-31' },
      { id: 3, title: 'c', status: 'completed', taskDate: '2026-07-05', completedAt: '2026-08-01T00:30:00+08:00' },
      { id: 4, title: 'inbox', status: 'pending', taskDate: null },
    ] as never[]
    expect(todosOfPeriod('lastMonth', span, todos, 'Asia/Shanghai').map((t: { id: number }) => t.id)).toEqual([1, 2])
    expect(todosOfPeriod('all', span, todos, 'Asia/Shanghai')).toHaveLength(3)
  })

  it('files a New Year evening under the year of the user zone', () => {
    const r = { id: 1, start_time: '2026-01-01T03:00:00Z' } as never
    expect([...byStartYear([r], 'America/New_York').keys()]).toEqual([2025])
    expect([...byStartYear([r], 'Asia/Shanghai').keys()]).toEqual([2026])
  })

  it('gives each level of a path and each flat tag a colour', () => {
    expect(recordTagPaths([{ tags: ['阅读'], hierarchicalTags: [{ primary: '学习', full: '学习/英语/听力' }] } as never]))
      .toEqual(['学习', '学习/英语', '学习/英语/听力', '阅读'])
  })
})
