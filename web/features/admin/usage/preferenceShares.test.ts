import { describe, expect, it } from 'vitest'
import { GREY, preferenceRows, ringSegments, shareText } from './preferenceShares'

const entries = (users: number[]) => users.map((u, i) => ({ preferenceValue: `k${i}`, preferenceLabel: `主题${i}`, currentUsers: u, selectionEvents: 1 }))

describe('preference shares', () => {
  it('sorts by users, then key, and cleans bad numbers to 0', () => {
    const rows = preferenceRows([
      { preferenceValue: 'b', currentUsers: 3 }, { preferenceValue: 'a', currentUsers: 3 },
      { preferenceValue: 'c', currentUsers: -2, selectionEvents: 'x' }, { preferenceValue: 'd', currentUsers: 2.7 },
    ])
    expect(rows.map(r => [r.key, r.label, r.users, r.events])).toEqual([['a', 'a', 3, 0], ['b', 'b', 3, 0], ['d', 'd', 2, 0], ['c', 'c', 0, 0]])
  })

  it.each([[0, 0, '—'], [1, 2000, '<0.1%'], [1, 1000, '0.1%'], [1, 3, '33.3%'], [0, 5, '0.0%']])('share of %i in %i is %s', (users, total, text) => {
    expect(shareText(users, total)).toBe(text)
  })

  it('groups 8 entries into 5 and "其他"', () => {
    const segments = ringSegments(preferenceRows(entries([9, 8, 7, 6, 5, 4, 3, 2])))
    expect(segments.map(s => s.label)).toEqual(['主题0', '主题1', '主题2', '主题3', '主题4', '其他'])
    expect(segments[5]).toMatchObject({ users: 9, colour: GREY, members: '主题5、主题6、主题7' })
  })

  it('shows exactly 6 as they are, the sixth grey', () => {
    const segments = ringSegments(preferenceRows(entries([6, 5, 4, 3, 2, 1])))
    expect(segments.map(s => s.label)).toEqual(['主题0', '主题1', '主题2', '主题3', '主题4', '主题5'])
    expect(segments[5]!.colour).toBe(GREY)
    expect(segments[4]!.colour).not.toBe(GREY)
  })

  it('leaves entries without users out of the ring', () => {
    expect(ringSegments(preferenceRows(entries([3, 0, 0])))).toHaveLength(1)
  })
})
