import { describe, expect, it } from 'vitest'
import { dateRange, fillGrowthTrend } from './growthTrend'

describe('growth trend fill', () => {
  const dates = ['2026-03-01', '2026-03-02', '2026-03-03', '2026-03-04']

  it('counts 0 for missing days and reads dates by their part before "T"', () => {
    const trend = fillGrowthTrend({
      newUsersPerDay: [{ date: '2026-03-02T00:00:00.000+08:00', count: 3 }, { date: '2026-03-04', count: 1 }],
      activeUsersPerDay: [{ date: '2026-03-01T00:00:00Z', count: 9 }],
    }, dates, 100)
    expect(trend.newUsers).toEqual([0, 3, 0, 1])
    expect(trend.activeUsers).toEqual([9, 0, 0, 0])
    expect(trend.labels).toEqual(['03-01', '03-02', '03-03', '03-04'])
  })

  it('runs the total backwards from the current total', () => {
    const trend = fillGrowthTrend({ newUsersPerDay: [{ date: '2026-03-03', count: 5 }, { date: '2026-03-04', count: 2 }] }, dates, 50)
    expect(trend.totalUsers).toEqual([43, 43, 48, 50])
  })

  it('never goes below 0 when the new users exceed the total', () => {
    const trend = fillGrowthTrend({ newUsersPerDay: [{ date: '2026-03-03', count: 8 }, { date: '2026-03-04', count: 4 }] }, dates, 6)
    expect(trend.totalUsers).toEqual([0, 0, 2, 6])
  })

  it('takes a missing answer as all zeros', () => {
    expect(fillGrowthTrend({}, dates, 0).newUsers).toEqual([0, 0, 0, 0])
  })

  it('builds local dates ending today, across a month end', () => {
    expect(dateRange(new Date(2026, 2, 2, 23, 30), 3)).toEqual(['2026-02-28', '2026-03-01', '2026-03-02'])
  })
})
