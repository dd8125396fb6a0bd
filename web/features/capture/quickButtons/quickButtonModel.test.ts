import { describe, expect, it } from 'vitest'
import { durationLabel, editorTagOrder, readButtons, touchedDates } from './quickButtonModel'

describe('quick button labels and dates', () => {
  it.each([
    ['09:00', '10:00', '1h', ['2026-03-10']],
    ['09:00', '09:45', '45m', ['2026-03-10']],
    ['23:30', '07:00', '7h30m', ['2026-03-10', '2026-03-11']],
    ['9点', '10点', '9点-10点', ['2026-03-10']],
  ])('%s–%s reads %s and touches %j', (startTime, endTime, label, dates) => {
    expect(durationLabel({ startTime, endTime })).toBe(label)
    expect(touchedDates({ startTime, endTime }, '2026-03-10')).toEqual(dates)
  })

  it('crosses the year on 31 December', () => {
    expect(touchedDates({ startTime: '23:00', endTime: '01:00' }, '2026-12-31')).toEqual(['2026-12-31', '2027-01-01'])
  })
})

describe('reading the buttons', () => {
  it('sorts by order, fills defaults and drops unusable entries', () => {
    const buttons = readButtons({
      buttons: [
        { id: 2, name: 'b', icon: '', tags: ['x', 3], startTime: '09:00', endTime: '10:00', sortOrder: 1 },
        { id: 1, name: 'a', icon: 'svg08', tags: [], startTime: '09:00', endTime: '10:00', sortOrder: 0, useTimeRange: false },
        { name: 'no id' },
      ],
    })
    expect(buttons.map((b) => [b.id, b.icon, b.tags, b.useTimeRange])).toEqual([[1, 'svg08', [], false], [2, '⚡', ['x'], true]])
    expect(readButtons(null)).toEqual([])
  })
})

describe('the editor tag order', () => {
  it('offers up to five most used registry tags first, the rest in the given order', () => {
    const ranking = ['a', 'b', 'c', 'd', 'e', 'f', 'gone'].map((tag, i) => ({ tag, count: 10 - i }))
    const order = editorTagOrder(['z', 'f', 'e', 'd', 'c', 'b', 'a'], ranking, (tags) => [...tags].sort())
    expect(order).toEqual({ mostUsed: ['a', 'b', 'c', 'd', 'e'], rest: ['f', 'z'] })
  })
})
