import { describe, expect, it } from 'vitest'
import { byMonth, dayRecordsOf, mergeIntoMonths } from './homeDayRecords'
import type { StoreRecord } from '../records/recordWire'

const record = (id: number, start_time: string): StoreRecord => ({
  id, start_time, end_time: start_time, content: `r${id}`, tags: [], hierarchicalTags: [], original_text: '',
  images: [], rating: 0, import_source: null, capture_location: null, created_at: start_time,
})

// 2026-03-31 23:30 in Shanghai is 15:30 UTC; in New York it is still the 31st at 11:30.
const late = record(1, '2026-03-31T15:30:00Z')
const april = record(2, '2026-04-01T03:00:00Z')
const early = record(3, '2026-03-31T01:00:00Z')

describe('the day shown', () => {
  it.each([
    ['Asia/Shanghai', '2026-03-31', [1, 3]],
    ['Asia/Shanghai', '2026-04-01', [2]],
    ['America/New_York', '2026-03-31', [2, 1]],
    ['America/New_York', '2026-03-30', [3]],
  ])('in %s on %s', (zone, date, ids) => {
    expect(dayRecordsOf(date, new Map(), new Map(), [early, april, late], zone).map((r) => r.id)).toEqual(ids)
  })

  it('reads its month entry first, even an empty one, before the year and the held records', () => {
    const months = new Map([['2026-03', [late]]])
    const years = new Map([[2026, [late, early]]])
    expect(dayRecordsOf('2026-03-31', months, years, [early], 'Asia/Shanghai').map((r) => r.id)).toEqual([1])
    expect(dayRecordsOf('2026-03-31', new Map([['2026-03', []]]), years, [early], 'Asia/Shanghai')).toEqual([])
    expect(dayRecordsOf('2026-03-31', new Map(), years, [], 'Asia/Shanghai').map((r) => r.id)).toEqual([1, 3])
  })
})

describe('the month cache', () => {
  it('groups by the month of the start in the zone', () => {
    expect([...byMonth([early, april, late], 'Asia/Shanghai').entries()].map(([k, v]) => [k, v.map((r) => r.id)])).toEqual([
      ['2026-03', [1, 3]],
      ['2026-04', [2]],
    ])
  })

  it('merges saved records into cached months only, replacing one with the same id', () => {
    const months = new Map([['2026-03', [early]]])
    const edited = { ...early, content: 'new' }
    const next = mergeIntoMonths(months, [edited, late, april], 'Asia/Shanghai')
    expect(next.get('2026-03')!.map((r) => [r.id, r.content])).toEqual([[1, 'r1'], [3, 'new']])
    expect(next.has('2026-04')).toBe(false)
  })
})
