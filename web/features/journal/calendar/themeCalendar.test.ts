import { describe, expect, it } from 'vitest'
import { clampDialog, dayTooltip, monthGrid, monthRange, seasonOf, shiftMonth, wholeWeeks } from './themeCalendar'

describe('the day-theme calendar', () => {
  it('starts a month on Monday and pads whole weeks', () => {
    // 1 March 2025 is a Saturday.
    const grid = monthGrid(2025, 3)
    expect(grid.slice(0, 6)).toEqual([null, null, null, null, null, '2025-03-01'])
    expect(grid).toHaveLength(5 + 31)
    expect(wholeWeeks(2025, 3)).toHaveLength(42)
    expect(monthRange(2024, 2)).toEqual(['2024-02-01', '2024-02-29'])
  })

  it.each([
    [2025, 1, -1, { year: 2024, month: 12 }],
    [2024, 12, 1, { year: 2025, month: 1 }],
    [2025, 3, 0, { year: 2025, month: 3 }],
  ])('steps %i-%i by %i months', (year, month, n, next) => {
    expect(shiftMonth(year, month, n)).toEqual(next)
  })

  it.each([[1, 'spring'], [6, 'summer'], [9, 'autumn'], [12, 'winter']] as const)('puts month %i in %s', (m, season) => {
    expect(seasonOf(m)).toBe(season)
  })

  it('keeps 80 px of a dragged dialog inside the window, its top between 0 and height − 60', () => {
    const box = { left: 300, top: 100, width: 600 }
    const view = { width: 1200, height: 800 }
    expect(clampDialog({ x: 5000, y: 0 }, box, view)).toEqual({ x: 820, y: 0 })
    expect(clampDialog({ x: -5000, y: -500 }, box, view)).toEqual({ x: -820, y: -100 })
    expect(clampDialog({ x: 10, y: 5000 }, box, view)).toEqual({ x: 10, y: 640 })
  })

  it('names a titled day and its level in the tooltip', () => {
    expect(dayTooltip('2025-03-05', '出发', 2)).toBe('2025年3月5日 - 纪念日\n出发')
    expect(dayTooltip('2025-03-05', '出发', null)).toBe('2025年3月5日\n出发')
  })
})
