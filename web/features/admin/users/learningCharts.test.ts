import { describe, expect, it } from 'vitest'
import { rateTooltip, stepRates } from './learningCharts'

describe('stepRates', () => {
  it('gives each step its rounded share of the users, in the chart\'s order', () => {
    const rates = stepRates({ total: 3, completed: 1, tagCount: 3, recordingCount: 2, todoCount: 1, diaryCount: 0 })
    expect(rates.map(r => [r.step, r.percent])).toEqual([['日记', 0], ['待办', 33], ['记录', 67], ['标签', 100]])
    expect(rateTooltip(rates[2]!)).toBe('记录: 67%（2 人）')
  })

  it('is 0 everywhere while nobody has a learning record', () => {
    expect(stepRates({ total: 0, tagCount: 2 }).map(r => r.percent)).toEqual([0, 0, 0, 0])
  })
})
