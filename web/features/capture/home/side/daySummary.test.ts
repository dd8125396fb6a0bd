import { describe, expect, it } from 'vitest'
import { daySummary } from './daySummary'

const SH = 'Asia/Shanghai'
const rec = (id: number, start: string, end: string, tag?: string) => ({
  id, start_time: `${start}+08:00`, end_time: `${end}+08:00`, tag,
})
const summary = (records: ReturnType<typeof rec>[]) => daySummary(records, '2026-03-10', SH, (r) => r.tag?.split('/')[0], '未分类')

describe('daySummary', () => {
  it('covers the union of overlapping records: 09:00–10:00 and 09:30–10:30 cover 6 %', () => {
    const s = summary([rec(1, '2026-03-10T09:00:00', '2026-03-10T10:00:00', '工作'), rec(2, '2026-03-10T09:30:00', '2026-03-10T10:30:00')])
    expect(s.coverage).toBe(6)
    expect(s.minutes).toBe(120)
    expect(s.shares).toEqual([{ tag: '工作', minutes: 60, percent: 50 }, { tag: '未分类', minutes: 60, percent: 50 }])
    expect(s.hours.map((h, i) => (h ? i : -1)).filter((i) => i >= 0)).toEqual([9, 10])
  })

  it('clips a record across midnight to the selected day and groups paths by their root', () => {
    const s = summary([
      rec(1, '2026-03-09T23:00:00', '2026-03-10T01:00:00', '睡眠'),
      rec(2, '2026-03-10T08:00:00', '2026-03-10T08:30:00', '学习/英语'),
      rec(3, '2026-03-10T20:00:00', '2026-03-10T21:30:00', '学习/数学'),
    ])
    expect(s.shares).toEqual([{ tag: '学习', minutes: 120, percent: 67 }, { tag: '睡眠', minutes: 60, percent: 33 }])
    expect(s.hours[0]).toBe(true)
    expect(s.hours[23]).toBe(false)
  })

  it('reads an empty day as nothing', () => {
    expect(summary([])).toEqual({ minutes: 0, coverage: 0, shares: [], hours: Array(24).fill(false) })
  })
})
