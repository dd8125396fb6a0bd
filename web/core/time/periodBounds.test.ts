import { describe, expect, it } from 'vitest'
import { lookupMonthOrYear, monthBounds, yearBounds } from './periodBounds'

describe('monthBounds and yearBounds', () => {
  it.each([
    ['February in Beijing', () => monthBounds(2026, 2, 'Asia/Shanghai'), '2026-01-31T16:00:00.000Z', '2026-02-28T15:59:59.999Z'],
    ['December into the next year', () => monthBounds(2026, 12, 'America/New_York'), '2026-12-01T05:00:00.000Z', '2027-01-01T04:59:59.999Z'],
    ['a month whose clocks spring forward', () => monthBounds(2026, 3, 'America/New_York'), '2026-03-01T05:00:00.000Z', '2026-04-01T03:59:59.999Z'],
    // Asuncion skipped 2023-10-01 00:00: the month starts when the clocks land on 01:00.
    ['a month whose first midnight is skipped', () => monthBounds(2023, 10, 'America/Asuncion'), '2023-10-01T04:00:00.000Z', '2023-11-01T02:59:59.999Z'],
    ['the month before it', () => monthBounds(2023, 9, 'America/Asuncion'), '2023-09-01T04:00:00.000Z', '2023-10-01T03:59:59.999Z'],
    ['a year in Beijing', () => yearBounds(2025, 'Asia/Shanghai'), '2024-12-31T16:00:00.000Z', '2025-12-31T15:59:59.999Z'],
    ['the last year allowed', () => yearBounds(9998, 'UTC'), '9998-01-01T00:00:00.000Z', '9998-12-31T23:59:59.999Z'],
  ])('%s', (_name, bounds, startDate, endDate) => {
    expect(bounds()).toEqual({ startDate, endDate })
  })

  it.each([13, 0, 1.5, Number.NaN])('refuses month %s', (month) => {
    expect(() => monthBounds(2026, month, 'UTC')).toThrow('无效月份')
  })

  it.each([1899, 9999, 2026.5, Number.NaN])('refuses year %s', (year) => {
    expect(() => yearBounds(year, 'UTC')).toThrow('无效年份')
    expect(() => monthBounds(year, 1, 'UTC')).toThrow('无效年份')
  })
})

describe('lookupMonthOrYear', () => {
  const march = ['march record']
  const year = ['2026 record']
  const fallback = ['held record']

  it.each([
    ['the month entry when cached', '2026-03-10', { '2026-03': march }, { 2026: year }, march],
    ['an empty month entry rather than the year', '2026-03-10', { '2026-03': null }, { 2026: year }, []],
    ['the year entry when the month is not cached', '2026-04-10', { '2026-03': march }, { 2026: year }, year],
    ['an empty year entry rather than the fallback', '2026-04-10', {}, { 2026: undefined }, []],
    ['the fallback when neither is cached', '2027-01-01', { '2026-03': march }, { 2026: year }, fallback],
    ['the fallback for a date of another form', '2026-3-10', { '2026-03': march }, { 2026: year }, fallback],
  ])('gives %s', (_name, date, byMonth, byYear, result) => {
    expect(lookupMonthOrYear(date, byMonth, byYear, fallback)).toEqual(result)
  })

  it('reads Map caches keyed by year number', () => {
    expect(lookupMonthOrYear('2026-04-10', new Map(), new Map([[2026, year]]), fallback)).toBe(year)
  })
})
