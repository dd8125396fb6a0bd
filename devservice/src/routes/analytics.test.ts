import { describe, expect, it } from 'vitest'
import { makeApp } from '../testApp'

// The seed's records lie on 8–11 March 2025 (Beijing); "today" is 12 March.
const summary = (t: ReturnType<typeof makeApp>, query: string) =>
  t.call('GET', `/api/analytics/summary?${query}`, { token: t.demoToken })

describe('GET /analytics/summary', () => {
  it('sums the period by tag tree, day and hour in the sent zone', async () => {
    const t = makeApp()
    const { status, body } = await summary(t, 'start=2025-03-08&end=2025-03-11&today=2025-03-12&tz=Asia/Shanghai')
    expect(status).toBe(200)
    const s = body.data
    expect(s.range.days).toBe(4)
    expect(s.totals).toMatchObject({ records: 11, activeDays: 4 })
    expect(s.tree['工作'].children['开发']).toMatchObject({ minutes: 140 + 165 + 150, count: 3, direct: 455 })
    expect(s.tree['学习'].children['英语'].children['口语'].minutes).toBe(60)
    expect(s.hourTotals[8]).toBe(30 + 0)
    expect(s.daily.map((d: { date: string }) => d.date)).toEqual(['2025-03-08', '2025-03-09', '2025-03-10', '2025-03-11'])
    expect(s.weekday.filter((w: { days: number }) => w.days > 0)).toHaveLength(4)
  })

  it('cuts days in the zone that was sent', async () => {
    const t = makeApp()
    // 08:30 Beijing on 11 March is 19:30 on 10 March in New York.
    const ny = (await summary(t, 'start=2025-03-10&end=2025-03-10&today=2025-03-11&tz=America/New_York')).body.data
    expect(ny.totals.records).toBe(4)
  })

  it('compares with the previous period of the same length', async () => {
    const t = makeApp()
    const s = (await summary(t, 'start=2025-03-10&end=2025-03-11&today=2025-03-12&tz=Asia/Shanghai')).body.data
    expect(s.compareTotals.activeDays).toBe(2)
    expect(s.comparePrimary['工作']).toBe(90 + 150)
  })

  it.each([
    ['start=2025-03-10&end=2025-03-01&today=2025-03-12', 400],
    ['start=x&end=2025-03-01&today=2025-03-12', 400],
  ])('refuses %s', async (query, status) => {
    expect((await summary(makeApp(), query)).status).toBe(status)
  })
})

describe('GET /analytics/tag-trend', () => {
  it('gives the weeks, children and hours of a path', async () => {
    const t = makeApp()
    const { body } = await t.call('GET', '/api/analytics/tag-trend?path=学习/英语&weeks=12&tz=Asia/Shanghai', { token: t.demoToken })
    expect(body.data.weeks).toHaveLength(12)
    expect(body.data.weeks.slice(-2)).toEqual([{ weekStart: '2025-03-03', minutes: 0 }, { weekStart: '2025-03-10', minutes: 110 }])
    expect(body.data.children).toEqual([{ name: '口语', minutes: 60 }, { name: '未细分', minutes: 50 }])
  })
})

describe('the demo history', () => {
  it('gives the demo account weeks of records, some located, and finished todos', async () => {
    const t = makeApp({ demoHistory: true })
    const s = (await summary(t, 'start=2025-01-20&end=2025-03-07&today=2025-03-12&tz=Asia/Shanghai')).body.data
    expect(s.totals.activeDays).toBeGreaterThan(35)
    // Four levels are summed on their first three.
    expect(s.tree['学习'].children['英语'].children['听力'].minutes).toBeGreaterThan(0)
    expect(s.todo.completed).toBe(5)
    expect(s.linkRate).toBeGreaterThan(0)
    expect(t.state.recordsOf(1).some((r) => r.captureLocation)).toBe(true)
  })
})
