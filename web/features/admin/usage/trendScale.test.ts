import { describe, expect, it } from 'vitest'
import { isIsolated, labelIndices, trendPaths, trendTop } from './trendScale'

describe('trend scale', () => {
  it.each([
    ['percent at least 100', [12, 40], null, '%', 100],
    ['percent above 100', [130], null, '%', 130],
    ['percent with a higher baseline', [20], 150, '%', 150],
    ['counts: 1.1 x 87 = 95.7, step 5', [87, 10], null, '人', 100],
    ['counts: 1.1 x 1234 = 1357.4, step 500', [1234], null, '次', 1500],
    ['counts: all zero gives 1.1, step 0.5', [0, 0], null, '', 1.5],
    ['counts: the baseline counts', [5], 100, '', 150],
    ['gaps are ignored', [null, 9, null], null, '', 10],
  ])('%s', (_name, values, baseline, unit, top) => {
    expect(trendTop(values, baseline, unit)).toBeCloseTo(top, 6)
  })

  it('breaks the path at a gap', () => {
    expect(trendPaths([1, 2, null, 3, 4], 10)).toHaveLength(2)
    expect(trendPaths([null, null], 10)).toEqual([])
  })

  it('places points from x 64 to 828 and y 230 down to 38', () => {
    expect(trendPaths([0, 10], 10)[0]).toBe('M64.0,230.0 C446.0,230.0 446.0,38.0 828.0,38.0')
  })

  it.each([[1, [0]], [5, [0, 1, 3, 4]], [30, [0, 8, 15, 23, 29]]])('labels %i dates at %o', (n, indices) => {
    expect(labelIndices(n)).toEqual(indices)
  })

  it('marks values between gaps as isolated', () => {
    expect([0, 1, 2, 3].map(i => isIsolated([null, 5, null, 6], i))).toEqual([false, true, false, true])
  })
})
