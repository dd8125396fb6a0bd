import { describe, expect, it } from 'vitest'
import { defaultCustomRange, groupedDigits, pagerPages } from './aiPager'

describe('the usage pager', () => {
  it.each([
    [6, 12, [1, 4, 5, 6, 7, 8, 12]],
    [1, 12, [1, 2, 3, 12]],
    [12, 12, [1, 10, 11, 12]],
    [3, 4, [1, 2, 3, 4]],
    [1, 1, [1]],
  ])('page %i of %i shows %j', (current, total, pages) => {
    expect(pagerPages(current, total)).toEqual(pages)
  })
})

describe('monitor texts', () => {
  it('groups token digits by commas', () => {
    expect([groupedDigits(1234567), groupedDigits(undefined), groupedDigits('980')]).toEqual(['1,234,567', '0', '980'])
  })

  it('defaults a custom period to the 30 local days ending today, across a month end', () => {
    expect(defaultCustomRange(new Date(2025, 2, 12, 23, 30))).toEqual({ start: '2025-02-11', end: '2025-03-12' })
  })
})
