import { describe, expect, it } from 'vitest'
import { isoWeekNumber, mondayWeekRange, sundayWeekRange } from './weekRules'

describe('isoWeekNumber', () => {
  it.each([
    ['2026-12-19', 51],
    ['2026-01-01', 1], // a Thursday
    ['2027-01-01', 53], // a Friday still in 2026's last week
    ['2024-12-30', 1], // a Monday in 2025's first week
    ['2021-01-03', 53], // a Sunday
    ['2026-03-08', 10],
  ])('%s is week %i', (date, week) => {
    expect(isoWeekNumber(date)).toBe(week)
  })
})

describe('sundayWeekRange', () => {
  it.each([
    ['a Saturday', '2026-12-19', '2026-12-13', '2026-12-19'],
    ['a Sunday starts its week', '2026-12-20', '2026-12-20', '2026-12-26'],
    ['across a year', '2026-12-31', '2026-12-27', '2027-01-02'],
  ])('%s', (_name, today, from, to) => {
    expect(sundayWeekRange(today)).toEqual({ from, to })
  })
})

describe('mondayWeekRange', () => {
  it.each([
    ['a Saturday', '2026-12-19', '2026-12-14', '2026-12-20'],
    ['a Sunday ends its week', '2026-12-20', '2026-12-14', '2026-12-20'],
    ['a Monday starts it', '2026-12-21', '2026-12-21', '2026-12-27'],
    ['across a DST change', '2026-03-08', '2026-03-02', '2026-03-08'],
  ])('%s', (_name, today, from, to) => {
    expect(mondayWeekRange(today)).toEqual({ from, to })
  })
})
