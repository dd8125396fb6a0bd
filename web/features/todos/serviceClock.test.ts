import { describe, expect, it } from 'vitest'
import { NONEXISTENT_TIME_TEXT } from '@/core/time'
import { defaultPlannedTimes, endAfterStartMove, toServiceClock, toUserWall } from './serviceClock'

describe('toServiceClock', () => {
  it.each([
    ['Europe/Paris', '2026-01-15T02:00', '2026-01-15T09:00'],
    ['Asia/Shanghai', '2026-01-15T02:00', '2026-01-15T02:00'],
    ['America/New_York', '2026-03-08T03:30', '2026-03-08T15:30'],
    ['America/New_York', '2026-03-07T03:30', '2026-03-07T16:30'],
    ['UTC', '2026-06-30T20:00', '2026-07-01T04:00'],
    ['Europe/Paris', '', ''],
  ])('%s %s → %s', (zone, wall, expected) => {
    expect(toServiceClock(wall, zone)).toBe(expected)
  })

  it('refuses a wall time the clock change skips with the zone helper text', () => {
    expect(() => toServiceClock('2026-03-08T02:30', 'America/New_York')).toThrow(NONEXISTENT_TIME_TEXT)
  })

  it('reads stored times without an offset on the UTC+8 clock', () => {
    expect(toUserWall('2026-01-15T09:00', 'Europe/Paris')).toBe('2026-01-15T02:00')
    expect(toUserWall('2026-01-15T09:00:00Z', 'Asia/Shanghai')).toBe('2026-01-15T17:00')
    expect(toUserWall('', 'Asia/Shanghai')).toBe('')
  })
})

describe('default planned time', () => {
  const now = Date.parse('2026-05-04T06:17:30Z') // 14:17 in Shanghai, 08:17 in Paris

  it.each([
    ['Asia/Shanghai', '2026-05-04', '2026-05-04T14:17', '2026-05-04T14:47'],
    ['Europe/Paris', '2026-05-04', '2026-05-04T08:17', '2026-05-04T08:47'],
    ['Asia/Shanghai', '2026-05-05', '2026-05-05T09:00', '2026-05-05T09:30'],
  ])('%s on %s', (zone, day, start, end) => {
    expect(defaultPlannedTimes(day, zone, now)).toEqual({ start, end })
  })
})

describe('moving the planned start', () => {
  it.each([
    ['keeps a 90-minute span', '2026-05-04T10:00', '2026-05-04T11:30', '2026-05-04T14:00', '2026-05-04T15:30'],
    ['follows a 30-minute span', '2026-05-04T10:00', '2026-05-04T10:30', '2026-05-04T14:00', '2026-05-04T14:30'],
    ['leaves an end already 30 minutes on', '2026-05-04T10:00', '2026-05-04T14:30', '2026-05-04T14:00', '2026-05-04T14:30'],
    ['mends an end at the start', '2026-05-04T10:00', '2026-05-04T10:00', '2026-05-04T14:00', '2026-05-04T14:30'],
    ['fills a missing end', '2026-05-04T10:00', '', '2026-05-04T14:00', '2026-05-04T14:30'],
  ])('%s', (_name, start, end, newStart, expected) => {
    expect(endAfterStartMove(start, end, newStart)).toBe(expected)
  })
})
