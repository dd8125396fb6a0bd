import { describe, expect, it } from 'vitest'
import {
  INVALID_TIME_TEXT,
  NONEXISTENT_TIME_TEXT,
  isSameDayInZone,
  isoToZoneLocal,
  shiftKeepingDuration,
  zoneLocalToIso,
} from './zoneConversion'

const NY = 'America/New_York'
const SH = 'Asia/Shanghai'
const SYD = 'Australia/Sydney'

describe('isoToZoneLocal', () => {
  it.each([
    ['a time without offset is read on the UTC+8 clock', '2026-10-19 09:30', 'Asia/Tokyo', '2026-10-19T10:30'],
    ['the same with a T', '2026-10-19T09:30', NY, '2026-10-18T21:30'],
    ['a Z instant', '2026-10-19T01:30:00Z', SH, '2026-10-19T09:30'],
    ['a lower-case z', '2026-10-19T01:30:00.000z', 'UTC', '2026-10-19T01:30'],
    ['an offset without colon', '2026-10-19T09:30:00-0500', SH, '2026-10-19T22:30'],
    ['the last minute before clocks spring forward', '2026-03-08T06:59:00Z', NY, '2026-03-08T01:59'],
    ['the first minute after', '2026-03-08T07:00:00Z', NY, '2026-03-08T03:00'],
    ['the second 01:30 of a fall-back night', '2026-11-01T06:30:00Z', NY, '2026-11-01T01:30'],
    ['a date that does not exist', '2026-02-30T10:00:00Z', SH, ''],
    ['text that is no time', '明天上午', SH, ''],
    ['the empty text', '', SH, ''],
  ])('%s', (_name, time, zone, wall) => {
    expect(isoToZoneLocal(time, zone)).toBe(wall)
  })

  it('accepts Date values', () => {
    expect(isoToZoneLocal(new Date('2026-10-19T16:00:00Z'), SH)).toBe('2026-10-20T00:00')
  })
})

describe('zoneLocalToIso', () => {
  it.each([
    ['Beijing', '2026-10-19T09:30', SH, '2026-10-19T01:30:00.000Z'],
    ['after a spring-forward gap', '2026-03-08T03:30', NY, '2026-03-08T07:30:00.000Z'],
    ['the first of two 01:30s in New York', '2026-11-01T01:30', NY, '2026-11-01T05:30:00.000Z'],
    // Where a wall time occurs twice the search keeps the twin it meets first.
    ['one of two 02:30s in Sydney', '2026-04-05T02:30', SYD, '2026-04-04T16:30:00.000Z'],
    ['24:00 is the midnight that ends the day', '2026-10-19T24:00', SH, '2026-10-19T16:00:00.000Z'],
  ])('%s', (_name, wall, zone, iso) => {
    expect(zoneLocalToIso(wall, zone)).toBe(iso)
  })

  it.each([
    ['2026-03-08T02:30', NY],
    ['2026-10-04T02:30', SYD],
  ])('refuses %s in %s, which a clock change skips', (wall, zone) => {
    expect(() => zoneLocalToIso(wall, zone)).toThrow(NONEXISTENT_TIME_TEXT)
  })

  it.each(['2026-02-30T10:00', '2026-10-19 09:30', '2026-10-19T9:30', '2026-10-19T09:30:00', '2026-10-19T24:30', ''])(
    'refuses the unreadable wall time %j',
    (wall) => {
      expect(() => zoneLocalToIso(wall, SH)).toThrow(INVALID_TIME_TEXT)
    },
  )

  it.each([SH, NY, SYD, 'Asia/Kathmandu', 'Europe/London'])('round-trips wall times across a year in %s', (zone) => {
    const start = Date.parse('2026-01-01T00:00:00Z')
    for (let t = start; t < start + 366 * 86_400_000; t += 15 * 60_000 * 37) {
      const wall = isoToZoneLocal(new Date(t), zone)
      const back = Date.parse(zoneLocalToIso(wall, zone))
      expect(isoToZoneLocal(new Date(back), zone)).toBe(wall)
      // Only a fall-back hour may map to its twin.
      expect([t, t - 3_600_000, t + 3_600_000]).toContain(back)
    }
  })
})

describe('shiftKeepingDuration', () => {
  it('keeps the slot length', () => {
    expect(shiftKeepingDuration('2026-10-19T09:00', '2026-10-19T10:30', '2026-10-20T23:00', SH)).toEqual({
      start: '2026-10-20T23:00',
      end: '2026-10-21T00:30',
    })
  })

  it('keeps the real length across a clock change', () => {
    // 23:00 to 04:00 over the spring-forward night lasts four hours.
    expect(shiftKeepingDuration('2026-03-07T23:00', '2026-03-08T04:00', '2026-03-09T23:00', NY)).toEqual({
      start: '2026-03-09T23:00',
      end: '2026-03-10T03:00',
    })
  })

  it('refuses a new start that does not exist', () => {
    expect(() => shiftKeepingDuration('2026-03-01T09:00', '2026-03-01T10:00', '2026-03-08T02:15', NY)).toThrow(
      NONEXISTENT_TIME_TEXT,
    )
  })
})

describe('isSameDayInZone', () => {
  it.each([
    ['both before Beijing midnight', '2026-10-19T01:00:00Z', '2026-10-19T15:59:00Z', SH, true],
    ['either side of Beijing midnight', '2026-10-19T15:59:00Z', '2026-10-19T16:00:00Z', SH, false],
    ['the same pair in New York', '2026-10-19T15:59:00Z', '2026-10-19T16:00:00Z', NY, true],
    ['an offset-less time read as UTC+8', '2026-10-20 00:30', '2026-10-19T16:10:00Z', SH, true],
    ['an unreadable time', 'soon', '2026-10-19T16:10:00Z', SH, false],
  ])('%s', (_name, a, b, zone, same) => {
    expect(isSameDayInZone(a, b, zone)).toBe(same)
  })
})
