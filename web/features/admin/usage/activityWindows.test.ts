import { describe, expect, it } from 'vitest'
import { changeText, comparisonWindows, differenceText, headline, smooth7 } from './activityWindows'

const days = (n: number, start = '2026-03-01') =>
  Array.from({ length: n }, (_, i) => ({ date: new Date(Date.parse(`${start}T00:00:00Z`) + i * 86_400_000).toISOString().slice(0, 10), index: 100 + i }))

describe('activity windows', () => {
  it.each([[10, 3], [13, 3], [14, 7], [5, 0]])('a series of %i days compares windows of %i', (n, size) => {
    expect(comparisonWindows(days(n))?.size ?? 0).toBe(size)
  })

  it('disables the comparison when a day is missing among the compared ones', () => {
    const series = days(14).filter((_, i) => i !== 10)
    expect(comparisonWindows(series)).toBeNull()
  })

  it('ignores a gap before the compared days', () => {
    const series = [{ date: '2026-01-01', index: 1 }, ...days(14)]
    expect(comparisonWindows(series)?.size).toBe(7)
  })

  it('smooths to the mean of the seven days ending at each point, empty for the first six and gaps', () => {
    const values = [1, 2, 3, 4, 5, 6, 7, 8, null, 10, 11, 12, 13, 14, 15, 16]
    const smoothed = smooth7(values)
    expect(smoothed.slice(0, 8)).toEqual([null, null, null, null, null, null, 4, 5])
    expect(smoothed.slice(8, 15)).toEqual([null, null, null, null, null, null, null])
    expect(smoothed[15]).toBe(13)
  })

  it.each([
    [null, 3, false, '数据不足，暂不比较'],
    [0, 0, false, '两期均为 0'],
    [0, 2.5, false, '从 0 增至 2.5'],
    [10, 12, false, '+20.0%'],
    [10, 9, false, '-10.0%'],
    [35.2, 33.1, true, '-2.1 个百分点'],
  ])('change from %o to %o', (earlier, recent, points, text) => {
    expect(changeText(earlier, recent, points)).toBe(text)
  })

  it.each([[null, 3, '—'], [10, 12.25, '+2.3'], [10, 9, '-1.0'], [4, 4, '0.0'], [1.04, 1, '0.0']])('difference from %o to %o is %s', (earlier, recent, text) => {
    expect(differenceText(earlier, recent)).toBe(text)
  })

  it('states the headline of the composite index', () => {
    expect(headline(days(14))).toBe('最近7天综合指数均值 110.0，较前7天上升 7.0 点')
    expect(headline(days(4))).toBe('数据还不足，先观察完整趋势')
    expect(headline(days(6).map(d => ({ ...d, index: 100 })))).toBe('最近3天综合指数均值 100.0，较前3天基本持平')
  })
})
