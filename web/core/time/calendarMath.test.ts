import { describe, expect, it } from 'vitest'
import { addDays, dayMinuteToLocal, minutesToTime } from './calendarMath'

describe('addDays', () => {
  it.each([
    ['2026-12-31', 1, '2027-01-01'],
    ['2026-03-01', -1, '2026-02-28'],
    ['2024-02-28', 1, '2024-02-29'],
    ['2026-03-07', 1, '2026-03-08'],
    ['2026-10-19', -365, '2025-10-19'],
    ['2026-13-01', 1, ''],
  ])('%s plus %i is %j', (date, n, result) => {
    expect(addDays(date, n)).toBe(result)
  })
})

describe('minutes of the day', () => {
  it.each([
    [0, '00:00'],
    [75, '01:15'],
    [1439, '23:59'],
  ])('minutesToTime(%i) is %s', (m, time) => {
    expect(minutesToTime(m)).toBe(time)
  })

  it.each([
    ['2026-10-19', 1500, '2026-10-20T01:00'],
    ['2026-10-19', 0, '2026-10-19T00:00'],
    ['2026-12-31', 1440, '2027-01-01T00:00'],
    ['2026-10-19', -30, '2026-10-18T23:30'],
  ])('dayMinuteToLocal(%s, %i) is %s', (date, m, wall) => {
    expect(dayMinuteToLocal(date, m)).toBe(wall)
  })
})
