import { describe, expect, it } from 'vitest'
import { plannedBadge, postponeChoices, sortTimeText } from './taskListRow'

describe('planning list rows', () => {
  it.each([
    ['a Beijing evening', 'Asia/Shanghai', '2026-03-10T19:00:00+08:00', '2026-03-10T21:30:00+08:00', '19:00–21:30'],
    ['the same span read in New York', 'America/New_York', '2026-03-10T19:00:00+08:00', '2026-03-10T21:30:00+08:00', '07:00–09:30'],
    ['the plain working day', 'Asia/Shanghai', '2026-03-10T09:00:00', '2026-03-10T18:00:00', ''],
  ])('badges %s', (_name, zone, start, end, badge) => {
    expect(plannedBadge({ plannedStartTime: start, plannedEndTime: end }, zone)).toBe(badge)
  })

  it('shows no badge with only one planned time', () => {
    expect(plannedBadge({ plannedStartTime: '2026-03-10T19:00:00', plannedEndTime: null }, 'Asia/Shanghai')).toBe('')
  })

  it.each([
    ['today as a time', '2026-03-10T10:05:00+08:00', '10:05'],
    ['another day as month-day', '2026-03-09T10:05:00+08:00', '03-09'],
    ['late UTC that is already tomorrow in Beijing', '2026-03-09T17:30:00Z', '01:30'],
  ])('sort time: %s', (_name, value, text) => {
    expect(sortTimeText(value, '2026-03-10', 'Asia/Shanghai')).toBe(text)
  })

  it.each([
    ['a day from last week offers all four', '2026-03-02', ['today', 'tomorrow', 'dayAfter', 'nextMonday'], '2026-03-16'],
    ['today leaves out today', '2026-03-10', ['tomorrow', 'dayAfter', 'nextMonday'], '2026-03-16'],
    ['next Monday leaves it out', '2026-03-16', ['today', 'tomorrow', 'dayAfter'], '2026-03-12'],
    ['an inbox row has none', null, [], undefined],
  ])('postponing %s', (_name, day, keys, lastDay) => {
    // 2026-03-10 is a Tuesday.
    const choices = postponeChoices(day, '2026-03-10')
    expect(choices.map((c) => c.key)).toEqual(keys)
    expect(choices.at(-1)?.day).toBe(lastDay)
  })
})
