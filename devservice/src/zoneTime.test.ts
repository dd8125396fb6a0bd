import { describe, expect, it } from 'vitest'
import { dateInZone, dayEnd, dayStart, isDate, isValidZone, parseInstant } from './zoneTime'

describe('days cut in a zone', () => {
  it.each([
    ['2025-03-11', 'Asia/Shanghai', '2025-03-10T16:00:00.000Z', '2025-03-11T15:59:59.999Z'],
    ['2025-03-09', 'America/New_York', '2025-03-09T05:00:00.000Z', '2025-03-10T03:59:59.999Z'], // 23 hours: DST starts
    ['2025-11-02', 'America/New_York', '2025-11-02T04:00:00.000Z', '2025-11-03T04:59:59.999Z'], // 25 hours: DST ends
    ['2025-03-11', 'Pacific/Auckland', '2025-03-10T11:00:00.000Z', '2025-03-11T10:59:59.999Z'],
    ['2024-12-31', 'UTC', '2024-12-31T00:00:00.000Z', '2024-12-31T23:59:59.999Z'],
  ])('%s in %s runs from %s to %s', (date, zone, start, end) => {
    expect(new Date(dayStart(date, zone)).toISOString()).toBe(start)
    expect(new Date(dayEnd(date, zone)).toISOString()).toBe(end)
    expect(dateInZone(dayStart(date, zone), zone)).toBe(date)
    expect(dateInZone(dayEnd(date, zone), zone)).toBe(date)
  })

  it('starts a day whose midnight a DST change skips at the end of the gap', () => {
    // Santiago skips 00:00-01:00 when its DST starts on 2024-09-08.
    expect(new Date(dayStart('2024-09-08', 'America/Santiago')).toISOString()).toBe('2024-09-08T04:00:00.000Z')
  })
})

describe('time forms', () => {
  it.each([
    ['2025-03-11T09:00:00+08:00', Date.parse('2025-03-11T01:00:00Z')],
    ['2025-03-11T09:00+0800', Date.parse('2025-03-11T01:00:00Z')],
    ['2025-03-11T01:00:00.123Z', Date.parse('2025-03-11T01:00:00.123Z')],
    ['2025-03-11T09:00:00', null],
    ['2025-03-11', null],
    ['2025-03-11 09:00:00+08:00', null],
    ['tomorrow', null],
    [1741654800000, null],
  ])('reads %s as an instant: %s', (value, ms) => {
    expect(parseInstant(value)).toBe(ms)
  })

  it.each([
    ['2025-02-28', true],
    ['2024-02-29', true],
    ['2025-02-29', false],
    ['2025-3-1', false],
    ['2025-03-01T00:00:00Z', false],
  ])('%s is a date: %s', (value, expected) => {
    expect(isDate(value)).toBe(expected)
  })

  it.each([['Asia/Shanghai', true], ['auto', false], ['', false], ['Mars/Olympus', false], [8, false]])(
    'zone %s is valid: %s', (zone, expected) => {
      expect(isValidZone(zone)).toBe(expected)
    })
})
