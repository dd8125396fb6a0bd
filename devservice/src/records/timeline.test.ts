import { describe, expect, it } from 'vitest'
import type { TimeRecord } from '../model'
import { Timeline, indexed } from './timeline'

const at = (hhmm: string) => Date.parse(`2025-03-11T${hhmm}:00Z`)

function record(id: number, start: string, end: string): TimeRecord {
  return {
    id, userId: 1, startTime: new Date(at(start)).toISOString(), endTime: new Date(at(end)).toISOString(),
    content: '', tags: [], hierarchicalTags: [], originalText: '', images: [], rating: 0, todoId: null,
    captureLocation: null, createdAt: '', updatedAt: '',
  }
}

function timelineOf(...records: TimeRecord[]): Timeline {
  const timeline = new Timeline()
  for (const r of records) timeline.insert(indexed(r.id, r))
  return timeline
}

describe('Timeline.overlap', () => {
  // 1 is a long morning block; 2 and 3 are short, back to back, in the afternoon.
  const held = timelineOf(record(1, '06:00', '12:00'), record(2, '13:00', '14:00'), record(3, '14:00', '15:00'))

  it.each([
    ['touches the end of one record', '12:00', '13:00', undefined],
    ['touches both afternoon records', '12:30', '13:00', undefined],
    ['sits in a gap', '15:00', '16:00', undefined],
    ['lies inside the long record that started hours earlier', '10:00', '10:30', 1],
    ['covers the long record', '05:00', '12:30', 1],
    ['starts before the first record and ends inside it', '05:00', '06:01', 1],
    ['ends one minute into the next record', '12:30', '13:01', 2],
    ['starts one minute before the previous record ends', '14:59', '16:00', 3],
    ['spans two records', '13:30', '14:30', 3],
  ])('a span that %s', (_name, start, end, expected) => {
    expect(held.overlap(at(start), at(end))?.id).toBe(expected)
  })

  it('leaves out the record being changed', () => {
    expect(held.overlap(at('13:10'), at('13:50'), 2)).toBeUndefined()
    expect(held.overlap(at('13:10'), at('14:10'), 2)?.id).toBe(3)
  })

  it('still finds a long record after a longer one was removed', () => {
    const long = record(4, '00:00', '23:00')
    const timeline = timelineOf(record(1, '06:00', '12:00'), long)
    timeline.remove(timeline.all().find(e => e.id === 4)!)
    expect(timeline.overlap(at('11:00'), at('11:30'))?.id).toBe(1)
  })
})

describe('Timeline paging', () => {
  // Three records share 09:00 (only possible across imports or direct state changes): the later id comes first.
  const timeline = timelineOf(
    record(5, '09:00', '09:10'), record(2, '08:00', '08:30'), record(7, '09:00', '09:20'),
    record(3, '10:00', '10:30'), record(6, '09:00', '09:05'), record(1, '11:00', '11:30'),
  )

  it('keeps newest start first, then the later id', () => {
    expect(timeline.all().map(e => e.id)).toEqual([1, 3, 7, 6, 5, 2])
  })

  it.each([
    [1, [1, 3]],
    [2, [7, 6]],
    [3, [5, 2]],
    [4, []],
  ])('splits equal starts over pages of two without repeats or gaps (page %i)', (page, expected) => {
    const { total, entries } = timeline.page(null, null, (page - 1) * 2, 2)
    expect(entries.map(e => e.id)).toEqual(expected)
    expect(total).toBe(6)
  })

  it.each([
    ['both bounds inclusive', '09:00', '10:00', [3, 7, 6, 5]],
    ['from only', '09:00', null, [1, 3, 7, 6, 5]],
    ['to only', null, '08:59', [2]],
    ['a bound between records', '10:01', '10:59', []],
    ['a range before every record', '00:00', '07:00', []],
  ])('answers a range with %s', (_name, from, to, expected) => {
    const range = timeline.range(from === null ? null : at(from), to === null ? null : at(to))
    expect(range.map(e => e.id)).toEqual(expected)
    expect(timeline.page(from === null ? null : at(from), to === null ? null : at(to), 0, 500).total).toBe(expected.length)
  })

  it('removes only the given entry among equal starts', () => {
    const copy = timelineOf(record(5, '09:00', '09:10'), record(7, '09:00', '09:20'), record(6, '09:00', '09:05'))
    copy.remove(copy.all()[1]!)
    expect(copy.all().map(e => e.id)).toEqual([7, 5])
  })
})
