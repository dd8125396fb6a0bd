import { describe, expect, it } from 'vitest'
import { type TestApp, makeApp } from '../testApp'

const ids = (res: { body: { data?: { records: { id: number }[] } } }) => res.body.data!.records.map(r => r.id)

function withTodoLinks(): TestApp {
  const t = makeApp()
  t.state.records.get(1)!.todoId = 7
  t.state.records.get(5)!.todoId = 7
  t.state.records.get(9)!.todoId = 8
  return t
}

describe('GET /records/search', () => {
  it.each([
    ['todoId=7', [1, 5]],
    ['hasTodo=true', [1, 5, 9]],
    ['tags=学习', [1, 7, 9]],
    ['tags=学习/英语', [1, 7]],
    ['tags=学', []],
    ['tags=阅读,健康', [4, 6, 10]],
    ['dateFrom=2025-03-10&dateTo=2025-03-10', [7, 6, 5]],
    ['dateFrom=2025-03-10&dateTo=2025-03-10&tags=工作&limit=2000', [5]],
  ])('finds %s', async (query, expected) => {
    const t = withTodoLinks()
    const res = await t.call('GET', `/api/records/search?${encodeURI(query)}`, { token: t.demoToken })
    expect(ids(res)).toEqual(expected)
  })

  it.each(['limit=2001', 'todoId=seven', 'dateFrom=yesterday'])('answers 400 to %s', async query => {
    const t = makeApp()
    expect((await t.call('GET', `/api/records/search?${query}`, { token: t.demoToken })).status).toBe(400)
  })
})

describe('GET /records/statistics', () => {
  it.each([
    ['all', 12, 5, 9],
    ['year', 12, 5, 9],
    ['month', 11, 4, 8],
    ['week', 11, 4, 8],
    ['today', 0, 0, 0],
  ])('counts the period %s', async (period, totalRecords, activeDays, totalUniqueTags) => {
    const t = makeApp()
    await t.call('POST', '/api/records', {
      token: t.demoToken,
      body: { startTime: '2025-02-01T10:00:00+08:00', endTime: '2025-02-01T11:00:00+08:00', tags: ['旅行'] },
    })
    const res = await t.call('GET', `/api/records/statistics?period=${period}`, { token: t.demoToken })
    expect(res.body.data).toMatchObject({ period, totalRecords, activeDays, totalUniqueTags })
  })

  it('counts records per tag path', async () => {
    const t = makeApp()
    const res = await t.call('GET', '/api/records/statistics', { token: t.demoToken })
    expect(res.body.data.period).toBe('all')
    expect(res.body.data.tagStats).toMatchObject({ '工作/开发': 3, '学习/英语': 1, '学习/英语/口语': 1 })
  })

  it('refuses an unknown period', async () => {
    const t = makeApp()
    expect((await t.call('GET', '/api/records/statistics?period=decade', { token: t.demoToken })).status).toBe(400)
  })
})

describe('GET /records/tags and /records/tag-memory', () => {
  it('ranks tags by use and by recency', async () => {
    const t = makeApp()
    const { data } = (await t.call('GET', '/api/records/tags', { token: t.demoToken })).body
    expect(data.frequent.slice(0, 2)).toEqual(['工作/开发', '健康/运动'])
    expect(data.recent).toEqual(data.frequent)
    expect(data.recentlyUsed.slice(0, 2)).toEqual(['健康/运动', '工作/会议'])
    expect(data.ranking[0]).toEqual({ tag: '工作/开发', count: 3, lastUsedAt: t.state.records.get(2)!.startTime })
    expect(data.all).toHaveLength(8)
  })

  it('offers what the user typed with the tags it got, newest first', async () => {
    const t = makeApp()
    const { samples } = (await t.call('GET', '/api/records/tag-memory', { token: t.demoToken })).body.data
    expect(samples).toHaveLength(11)
    expect(samples[0]).toEqual({ text: '19:30-20:15 夜跑五公里 #健康/运动', tags: ['健康/运动'], at: Date.parse('2025-03-11T11:30:00Z') })
  })
})

describe('GET /records/day-counts', () => {
  const range = 'start=2025-03-01&end=2025-03-12&today=2025-03-12'

  it('counts records per day and a streak that today has not broken yet', async () => {
    const t = makeApp()
    const res = await t.call('GET', `/api/records/day-counts?${range}&tz=Asia/Shanghai`, { token: t.demoToken })
    expect(Object.keys(res.body.data.days)).toHaveLength(12)
    expect(res.body.data.days).toMatchObject({ '2025-03-07': 0, '2025-03-08': 2, '2025-03-11': 4, '2025-03-12': 0 })
    expect(res.body.data.streak).toBe(4)
  })

  it.each([
    ['America/New_York', 2],
    ['Asia/Shanghai', 4],
  ])('cuts the days in the zone %s', async (tz, onThe11th) => {
    const t = makeApp()
    const res = await t.call('GET', `/api/records/day-counts?${range}&tz=${tz}&streak=0`, { token: t.demoToken })
    expect(res.body.data.days['2025-03-11']).toBe(onThe11th)
    expect(res.body.data.streak).toBe(0)
  })

  it('breaks the streak at a day without records', async () => {
    const t = makeApp()
    t.state.records.delete(8)
    t.state.records.delete(9)
    const res = await t.call('GET', `/api/records/day-counts?${range}`, { token: t.demoToken })
    expect(res.body.data.streak).toBe(2)
  })

  it.each([
    ['an unknown zone', `${range}&tz=Nowhere/City`],
    ['no start', 'end=2025-03-12'],
    ['a reversed range', 'start=2025-03-12&end=2025-03-01'],
    ['a range over 400 days', 'start=2024-01-01&end=2025-03-12'],
  ])('answers 400 to %s', async (_name, query) => {
    const t = makeApp()
    expect((await t.call('GET', `/api/records/day-counts?${query}`, { token: t.demoToken })).status).toBe(400)
  })
})
