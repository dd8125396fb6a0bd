import { describe, expect, it } from 'vitest'
import {
  SPAN_FOLDED_TEXT, SPAN_MISSING_TEXT, SPAN_TAKEN_TEXT, buildAxis, clickSpan, contentNamesTag, dayLimit, dayParts,
  dragSpan, durationText, emptyStretches, folds, gapSpan, minuteAt, moveSpan, positionOf, spanRefusal, startsOnRecord,
  visibleHeight,
} from './dayCanvasModel'

const SHANGHAI = 'Asia/Shanghai'
let nextId = 1
// Wall times of the Shanghai day, "HH:MM" or a full date-time with an offset.
const rec = (start: string, end: string) => ({
  id: nextId++,
  start_time: start.includes('T') ? start : `2026-03-10T${start}:00+08:00`,
  end_time: end.includes('T') ? end : `2026-03-10T${end}:00+08:00`,
})

function canvas(records: ReturnType<typeof rec>[], expanded: string[] = []) {
  const parts = dayParts(records, '2026-03-10', SHANGHAI)
  const closed = folds(parts, new Set(expanded))
  return { parts, closed, axis: buildAxis(parts, closed) }
}

describe('record parts', () => {
  it('clips to the day, counts seconds as fractions and ignores records off the day or reversed', () => {
    const parts = dayParts([
      rec('2026-03-09T22:00:00+08:00', '01:00'),
      rec('23:00', '2026-03-11T02:00:00+08:00'),
      rec('10:00', '10:00'),
      rec('12:00', '11:00'),
      rec('2026-03-11T01:00:00+08:00', '2026-03-11T02:00:00+08:00'),
      { id: 99, start_time: '2026-03-10T12:00:30+08:00', end_time: '2026-03-10T12:10:00+08:00' },
    ], '2026-03-10', SHANGHAI)
    expect(parts.map((p) => [p.start, p.end])).toEqual([[0, 60], [720.5, 730], [1380, 1440]])
  })

  it('reads the day in the user zone, not the device zone', () => {
    const parts = dayParts([rec('2026-03-10T00:30:00Z', '2026-03-10T01:00:00Z')], '2026-03-10', 'America/New_York')
    expect(parts).toEqual([])
    const tokyo = dayParts([rec('2026-03-10T00:30:00Z', '2026-03-10T01:00:00Z')], '2026-03-10', 'Asia/Tokyo')
    expect(tokyo.map((p) => [p.start, p.end])).toEqual([[570, 600]])
  })
})

describe('gaps, hints and folds', () => {
  it('folds a lone record of 00:00–07:30 into one 54 px row', () => {
    const night = [rec('00:00', '07:30')]
    const { closed, axis } = canvas(night)
    expect(closed.map((f) => f.key)).toEqual([`record-${night[0]!.id}`])
    expect(axis.rows[0]).toMatchObject({ start: 0, end: 450, height: 54 })
    const open = canvas(night, closed.map((f) => f.key))
    expect(open.closed).toEqual([])
    expect(open.axis.rows[0]!.height).toBe(390)
  })

  it('does not fold a long record that another overlaps or shares its span', () => {
    expect(canvas([rec('09:00', '13:00'), rec('12:00', '12:30')]).closed.filter((f) => f.kind === 'record')).toEqual([])
  })

  it('folds an empty early morning and keeps the rest of that gap as a button', () => {
    const { parts, closed } = canvas([rec('08:00', '09:00')])
    expect(closed.map((f) => f.key)).toEqual(['early-0-360'])
    const { gaps } = emptyStretches(parts, closed, 1440)
    expect(gaps).toEqual([{ start: 360, end: 480 }, { start: 540, end: 1440 }])
  })

  it('labels a 20-minute hole as a hint, not a gap', () => {
    const { parts, closed } = canvas([rec('06:00', '10:00'), rec('10:20', '23:59')])
    const found = emptyStretches(parts, closed, 1440)
    expect(found.hints).toEqual([{ start: 600, end: 620 }, { start: 1439, end: 1440 }])
    expect(found.gaps).toEqual([])
  })

  it('ends gaps at now for today and shows none for a future day', () => {
    const { parts, closed } = canvas([rec('06:00', '09:00')])
    expect(emptyStretches(parts, closed, dayLimit('2026-03-10', '2026-03-10', 660)).gaps).toEqual([{ start: 540, end: 660 }])
    expect(emptyStretches(parts, closed, dayLimit('2026-03-11', '2026-03-10', 660)).gaps).toEqual([])
    expect(dayLimit('2026-03-09', '2026-03-10', 660)).toBe(1440)
  })

  it('selects a gap with whole minutes inside it', () => {
    expect(gapSpan({ start: 720.5, end: 800.5 })).toEqual({ start: 721, end: 800 })
  })
})

describe('the axis', () => {
  it('grows rows by minutes with a 30 px floor beside the early fold and maps minutes both ways in both orders', () => {
    const { axis } = canvas([rec('09:00', '09:10'), rec('14:00', '15:00')])
    expect(axis.rows.map((r) => r.height)).toEqual([54, 156, 30, (290 * 52) / 60, 52, 468])
    for (const order of ['asc', 'desc'] as const) {
      for (const minute of [0, 545, 600, 870, 1440]) {
        expect(minuteAt(positionOf(minute, axis, order), axis, order)).toBeCloseTo(minute, 6)
      }
    }
    expect(positionOf(1440, axis, 'desc')).toBe(0)
    expect(positionOf(0, axis, 'desc')).toBe(axis.height)
  })

  it('sizes the view: 260 px when empty, else up to the latest point plus 20, within 260–640', () => {
    const { axis } = canvas([rec('06:00', '07:00')])
    expect(visibleHeight(axis, null)).toBe(260)
    expect(visibleHeight(axis, 420)).toBe(Math.max(260, positionOf(420, axis) + 20))
    expect(visibleHeight(axis, 1440)).toBe(640)
  })
})

describe('choosing a span', () => {
  it.each([
    ['a drag from 14:07 to 15:52', () => dragSpan(847, 952), { start: 840, end: 945 }],
    ['a drag upwards', () => dragSpan(952, 847), { start: 840, end: 945 }],
    ['a drag that ends where it began', () => dragSpan(600, 604), { start: 600, end: 615 }],
    ['a drag at the end of the day', () => dragSpan(1439, 1440), { start: 1425, end: 1440 }],
    ['a click at 09:05', () => clickSpan(545), { start: 540, end: 570 }],
    ['a click at 23:50', () => clickSpan(1430), { start: 1425, end: 1440 }],
    ['a move by 22 minutes', () => moveSpan({ start: 600, end: 660 }, 22), { start: 615, end: 675 }],
    ['a move past midnight', () => moveSpan({ start: 1380, end: 1420 }, 120), { start: 1400, end: 1440 }],
  ])('%s', (_name, make, span) => {
    expect(make()).toEqual(span)
  })

  it('refuses a drag start whose 15 minutes reach into a record', () => {
    const { parts } = canvas([rec('10:00', '11:00')])
    expect(startsOnRecord(605, parts)).toBe(true)
    expect(startsOnRecord(652, parts)).toBe(true)
    expect(startsOnRecord(592, parts)).toBe(false)
    expect(startsOnRecord(667, parts)).toBe(false)
  })

  it('refuses spans over a closed early fold or a held record, and accepts the rest', () => {
    const held = [rec('08:00', '09:00')]
    const { closed } = canvas(held)
    const context = { date: '2026-03-10', zone: SHANGHAI, closed, occupied: held }
    expect(spanRefusal({ start: 300, end: 420 }, context)).toBe(SPAN_FOLDED_TEXT)
    expect(spanRefusal({ start: 510, end: 570 }, context)).toBe(SPAN_TAKEN_TEXT)
    expect(spanRefusal({ start: 540, end: 600 }, context)).toBeNull()
    expect(spanRefusal({ start: 1380, end: 1440 }, context)).toBeNull()
  })

  it('checks overlaps as instants of the user zone, including the next midnight', () => {
    const occupied = [rec('2026-03-11T04:00:00Z', '2026-03-11T05:00:00Z')]  // 00:00–01:00 on the 11th in New York
    const context = { date: '2026-03-10', zone: 'America/New_York', closed: [], occupied }
    expect(spanRefusal({ start: 1380, end: 1440 }, context)).toBeNull()
    expect(spanRefusal({ start: 1380, end: 1440 }, { ...context, occupied: [rec('2026-03-11T03:50:00Z', '2026-03-11T04:10:00Z')] }))
      .toBe(SPAN_TAKEN_TEXT)
  })

  it('refuses a span in New York spring gap', () => {
    const context = { date: '2026-03-08', zone: 'America/New_York', closed: [], occupied: [] }
    expect(spanRefusal({ start: 120, end: 150 }, context)).toBe(SPAN_MISSING_TEXT)
    expect(spanRefusal({ start: 90, end: 210 }, context)).toBeNull()
  })
})

describe('block texts', () => {
  it.each([
    [45, '45分钟'], [60, '1小时'], [150, '2小时30分钟'],
  ])('reads %i minutes as %s', (minutes, text) => {
    expect(durationText(minutes)).toBe(text)
  })

  it.each([
    ['读书 #学习', '学习', true],
    ['读书 ＃学习。', '学习', true],
    ['读书 #学习/英语', '学习', false],
    ['读书 #学习a', '学习', false],
    ['读书 #学习a #学习', '学习', true],
    ['学习', '学习', false],
  ])('%s names %s: %s', (content, tag, named) => {
    expect(contentNamesTag(content, tag)).toBe(named)
  })
})
