import { describe, expect, it } from 'vitest'
import { dateLabel, moreTodosLine, topTags, totalLabel, totalMinutes } from './widgetSummary'

const at = (minute: number) => new Date(Date.UTC(2026, 2, 7, 1, 0) + minute * 60_000).toISOString()
const span = (from: number, to: number, tags: string[] = []) => ({ startTime: at(from), endTime: at(to), tags })

describe('the widget\'s day', () => {
  it.each([
    [59.6, '60分'],
    [59.4, '59分'],
    [0, '0分'],
    [60, '1h'],
    [125, '2h5m'],
    [135, '2h15m'],
  ])('shows %s minutes as %s', (minutes, label) => {
    expect(totalLabel(minutes)).toBe(label)
  })

  it('counts a record that ends before it starts as nothing, and reads the older field names', () => {
    const records = [span(0, 30), span(90, 60), { start_time: at(100), end_time: at(110) }, { startTime: 'x', endTime: at(1) }]
    expect(totalMinutes(records)).toBe(40)
  })

  it('ranks root tags by time, keeping first-met order on ties, five at most', () => {
    const records = [
      span(0, 30, ['工作/会议']), span(30, 90, ['学习/英语', '工作']), span(90, 120, ['运动']),
      span(120, 150, ['阅读']), span(150, 151, ['a']), span(151, 152, ['b']),
    ]
    expect(topTags(records).map((t) => t.label)).toEqual(['工作 · 1h', '学习 · 1h', '运动 · 30m', '阅读 · 30m', 'a · 1m'])
  })

  it.each([
    ['2026-03-07', '3/7'],
    ['2026-12-25', '12/25'],
  ])('labels %s as %s', (day, label) => {
    expect(dateLabel(day)).toBe(label)
  })

  it.each([
    [5, '还有 1 条…'],
    [4, null],
    [0, null],
  ])('with %s open todos says %s', (count, line) => {
    expect(moreTodosLine(count)).toBe(line)
  })
})
