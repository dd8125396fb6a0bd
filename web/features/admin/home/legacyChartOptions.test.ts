import { describe, expect, it } from 'vitest'
import { dailyGrowthOption, monthLabel, monthlyGrowthOption, pieSlices } from './legacyChartOptions'
import { USAGE_PLATFORM_LABELS } from './homeFormat'

describe('older statistics charts', () => {
  it('labels pie slices and keeps unknown platforms as they are', () => {
    expect(pieSlices([{ platform: 'ios', activity_count: 5, user_count: 2 }, { platform: 'car', activity_count: 1 }], USAGE_PLATFORM_LABELS, 'platform'))
      .toEqual([{ name: 'iOS应用', value: 5, users: 2 }, { name: 'car', value: 1, users: 0 }])
  })

  it('draws daily counts with a running total and MM-DD labels', () => {
    const option = dailyGrowthOption([{ date: '2026-03-01', count: 2 }, { date: '2026-03-02', count: 0 }, { date: '2026-03-03', count: 3 }])
    expect(option.xAxis.data).toEqual(['03-01', '03-02', '03-03'])
    expect(option.series[1]!.data).toEqual([2, 2, 5])
  })

  it('names months "<year>年<month>月"', () => {
    expect(monthLabel('2026-03')).toBe('2026年3月')
    expect(monthlyGrowthOption([{ month: '2025-12', count: 4 }]).xAxis.data).toEqual(['2025年12月'])
  })
})
