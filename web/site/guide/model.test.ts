import { readFileSync } from 'node:fs'
import { describe, expect, it } from 'vitest'
import {
  type Sample, activeDayFlags, activeDaysText, buildSampleModel, heatCells, heatTone, keyFigures, monthlySummary, monthlyTagMinutes,
  ringLegend, trendPoints, yearlySummary,
} from './model.mjs'

const sample = JSON.parse(readFileSync(new URL('./sample.json', import.meta.url), 'utf8')) as Sample
const model = buildSampleModel(sample)

describe('the sample year', () => {
  it('gives the guide\'s figures', () => {
    expect(model.totalMinutes).toBe(152789)
    expect(model.totalRecords).toBe(1700)
    expect(activeDaysText(model)).toBe('282 / 365 天')
    expect(keyFigures(model)).toEqual({ totalMinutes: 152789, activeDays: 282, averagePerActiveDay: 542, topTag: '变现 · 项目' })
    expect(model.peakMonth.month).toBe(7)
    expect(model.largestDay).toBe(1004)
  })

  it('reads both summaries exactly', () => {
    expect(yearlySummary(model)).toBe('2025年，示例留下了1700条记录，共2,546.5小时。变现 · 项目占比最多，为20.8%；7月记录时长最高，为248.3小时。')
    expect(monthlySummary(model)).toBe('2025年12月：122条记录，覆盖22天，共163.2小时。其中学习8.3小时，占已记录时长的5.1%。')
  })

  it('hands every month its minutes and every tag exactly its year', () => {
    const months = monthlyTagMinutes(sample)
    months.forEach((allocation, index) => {
      expect(Object.values(allocation).reduce((sum, value) => sum + value, 0)).toBe(sample.months[index]!.minutes)
    })
    for (const tag of sample.tags) {
      expect(months.reduce((sum, allocation) => sum + allocation[tag.key]!, 0), tag.key).toBe(tag.minutes)
    }
  })

  it('spreads each month over its active days, with every active day holding a record', () => {
    for (const month of sample.months) {
      const days = model.days.filter((day) => Number(day.date.slice(5, 7)) === month.month)
      expect(days.reduce((sum, day) => sum + day.minutes, 0)).toBe(month.minutes)
      expect(days.reduce((sum, day) => sum + day.records, 0)).toBe(month.records)
      expect(days.filter((day) => day.records > 0)).toHaveLength(month.activeDays)
      expect(days.every((day) => (day.records > 0) === (day.minutes > 0))).toBe(true)
    }
    expect(activeDayFlags(4, 2)).toEqual([false, true, false, true])
  })
})

describe('the analysis charts', () => {
  it('starts the heat map on Monday: two empty cells before Wednesday 1 January', () => {
    const cells = heatCells(model)
    expect(cells.slice(0, 3).map((cell) => cell?.date ?? null)).toEqual([null, null, '2025-01-01'])
    expect(cells).toHaveLength(367)
  })

  it.each([[0, 0], [1, 1], [179, 1], [180, 2], [299, 2], [300, 3], [419, 3], [420, 4]])('tones %i minutes as %i', (minutes, tone) => {
    expect(heatTone(minutes)).toBe(tone)
  })

  it('draws one trend point a day, scaled to at least 1500 minutes', () => {
    const points = trendPoints(model).map((point) => point.split(',').map(Number))
    expect(points).toHaveLength(365)
    expect(points[0]![0]).toBe(8)
    expect(points[364]![0]).toBe(472)
    // 136 − 1004 / 1500 × 120: the largest day stays below the top, as a short year would.
    expect(Math.min(...points.map(([, y]) => y!))).toBe(55.68)
  })

  it('lists ten tags in the legend and counts the rest', () => {
    const legend = ringLegend(model)
    expect(legend.items.map((item) => item.text).slice(0, 2)).toEqual(['变现 · 项目（21%）', '家庭（15%）'])
    expect(legend.items).toHaveLength(10)
    expect(legend.more).toBe('另含工作等9类活动')
  })
})
