import { describe, expect, it } from 'vitest'
import { isoWeekNumber, nextMonday } from './todoWeek'

describe('week helpers', () => {
  it.each([
    ['2026-01-01', 1],
    ['2027-01-01', 53],
    ['2026-12-28', 53],
    ['2026-03-08', 10],
  ])('ISO week of %s is %i', (day, week) => {
    expect(isoWeekNumber(day)).toBe(week)
  })

  it.each([
    ['2026-03-09', '2026-03-16'],
    ['2026-03-08', '2026-03-09'],
    ['2026-03-11', '2026-03-16'],
  ])('next Monday after %s is %s', (day, monday) => {
    expect(nextMonday(day)).toBe(monday)
  })
})
