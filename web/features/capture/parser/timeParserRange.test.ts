import { describe, expect, it } from 'vitest'
import { isoToZoneLocal } from '@/core/time/zoneConversion'
import { parseMultipleRecords } from './timeParser'
import { createTimeRange, expandCrossDayRecords, splitCrossDayRecord } from './timeParserRange'
import type { ParsedRecord } from './timeParserTypes'

describe.each(['Asia/Shanghai', 'America/New_York'])('createTimeRange in %s', (zone) => {
  it.each<[string, string, [number, number, number, number], string, string, number, boolean]>([
    ['an ordinary span', '2026-10-19', [9, 0, 10, 30], '2026-10-19T09:00', '2026-10-19T10:30', 90, false],
    ['an end before the start moves to the next day', '2026-10-19', [23, 0, 1, 0], '2026-10-19T23:00', '2026-10-20T01:00', 120, true],
    ['an end at midnight stays one record', '2026-10-19', [22, 0, 0, 0], '2026-10-19T22:00', '2026-10-20T00:00', 120, false],
    ['equal times are a whole day', '2026-10-19', [9, 0, 9, 0], '2026-10-19T09:00', '2026-10-20T09:00', 1440, true],
    // Overflowing values keep the end's clock on the start's date, also at month and year ends.
    ['overflow on the last of January', '2026-01-31', [10, 0, 35, 0], '2026-01-31T10:00', '2026-01-31T11:00', 60, false],
    ['overflow on New Year’s Eve', '2026-12-31', [10, 0, 35, 0], '2026-12-31T10:00', '2026-12-31T11:00', 60, false],
    ['overflow at the end of February', '2026-02-28', [23, 0, 47, 30], '2026-02-28T23:00', '2026-02-28T23:30', 30, false],
    ['an overflowing start keeps its own date', '2026-12-31', [25, 0, 50, 0], '2027-01-01T01:00', '2027-01-01T02:00', 60, false],
  ])('%s', (_name, base, [h1, m1, h2, m2], start, end, duration, isCrossDay) => {
    const range = createTimeRange(base, h1, m1, h2, m2, zone)
    expect([isoToZoneLocal(range.startTime, zone), isoToZoneLocal(range.endTime, zone), range.duration, range.isCrossDay]).toEqual([
      start,
      end,
      duration,
      isCrossDay,
    ])
  })
})

describe('clock changes in New York', () => {
  const zone = 'America/New_York'
  const parts = (text: string, base: string) =>
    parseMultipleRecords(text, base, zone).map((r) => [isoToZoneLocal(r.startTime!, zone), isoToZoneLocal(r.endTime!, zone), r.duration])

  it.each([
    ['a 25-hour day is split, not cut back', '2026-10-31', [['2026-10-31T09:00', '2026-11-01T00:00', 900], ['2026-11-01T00:00', '2026-11-01T09:00', 600]]],
    ['a 23-hour day', '2026-03-07', [['2026-03-07T09:00', '2026-03-08T00:00', 900], ['2026-03-08T00:00', '2026-03-08T09:00', 480]]],
  ])('%s', (_name, base, expected) => {
    expect(parts('9:00-9:00 值班', base)).toEqual(expected)
  })

  it('counts real minutes over the skipped hour', () => {
    expect(parts('01:30-03:30 守夜', '2026-03-08')).toEqual([['2026-03-08T01:30', '2026-03-08T03:30', 60]])
  })

  it('reads the repeated hour as its first occurrence', () => {
    const [r] = parseMultipleRecords('01:30-02:30 守夜', '2026-11-01', zone)
    expect([r!.startTime!.toISOString(), r!.duration]).toEqual(['2026-11-01T05:30:00.000Z', 120])
  })
})

describe('splitCrossDayRecord', () => {
  const zone = 'Asia/Shanghai'
  it('drops a part without length', () => {
    const midnight = new Date('2026-10-19T16:00:00Z')
    const parts = splitCrossDayRecord(new Date('2026-10-19T15:00:00Z'), midnight, '值班', '原文', zone)
    expect(parts).toHaveLength(1)
    expect(parts[0]).toMatchObject({ duration: 60, isValid: true, isCrossDayRecord: false, content: '值班', original: '原文' })
  })

  it('replaces cross-day results by their parts in place', () => {
    const plain = { isCrossDayRecord: false, content: 'a' } as ParsedRecord
    const parts = [{ content: 'b1' }, { content: 'b2' }] as ParsedRecord[]
    const crossing = { isCrossDayRecord: true, splitRecords: parts } as ParsedRecord
    const invalid = { isValid: false, content: 'c' } as ParsedRecord
    expect(expandCrossDayRecords([plain, crossing, invalid]).map((r) => r.content)).toEqual(['a', 'b1', 'b2', 'c'])
  })
})
