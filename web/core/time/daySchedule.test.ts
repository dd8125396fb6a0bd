import { describe, expect, it } from 'vitest'
import { layoutDaySchedule } from './daySchedule'

const at = (id: number, start: string, end: string) => ({ id, plannedStartTime: `2026-10-19T${start}`, plannedEndTime: `2026-10-19T${end}` })
const summary = (items: ReturnType<typeof layoutDaySchedule<ReturnType<typeof at>>>) =>
  items.map(({ task, start, end, lane, lanes }) => [task.id, start, end, lane, lanes])

describe('layoutDaySchedule', () => {
  it('puts overlapping todos side by side and starts a new cluster after a gap', () => {
    const todos = [at(4, '12:00', '13:00'), at(2, '09:30', '11:00'), at(1, '09:00', '10:00'), at(3, '10:30', '11:30')]
    expect(summary(layoutDaySchedule(todos, '2026-10-19', 'Asia/Shanghai'))).toEqual([
      [1, 540, 600, 0, 2],
      [2, 570, 660, 1, 2],
      [3, 630, 690, 0, 2],
      [4, 720, 780, 0, 1],
    ])
  })

  it('clips todos that cross midnight and skips those outside the day or unreadable', () => {
    const todos = [
      { id: 1, plannedStartTime: '2026-10-18T22:00', plannedEndTime: '2026-10-19T00:30' },
      { id: 2, plannedStartTime: '2026-10-19T23:00', plannedEndTime: '2026-10-20T01:00' },
      { id: 3, plannedStartTime: '2026-10-18T20:00', plannedEndTime: '2026-10-19T00:00' },
      { id: 4, plannedStartTime: '2026-10-19T11:00', plannedEndTime: '2026-10-19T10:00' },
      { id: 5, plannedStartTime: 'soon', plannedEndTime: '2026-10-19T10:00' },
      { id: 6, plannedStartTime: '2026-10-19T10:00' },
    ]
    expect(summary(layoutDaySchedule(todos, '2026-10-19', 'Asia/Shanghai') as never)).toEqual([
      [1, 0, 30, 0, 1],
      [2, 1380, 1440, 0, 1],
    ])
  })

  it('puts the longer of two equal starts first, then the lower id', () => {
    const todos = [at(9, '09:00', '09:30'), at(5, '09:00', '09:30'), at(7, '09:00', '11:00')]
    expect(summary(layoutDaySchedule(todos, '2026-10-19', 'Asia/Shanghai')).map(([id, , , lane]) => [id, lane])).toEqual([
      [7, 0],
      [5, 1],
      [9, 2],
    ])
  })

  it('cuts the day in the user zone', () => {
    // 09:00 on the UTC+8 clock is 21:00 the evening before in New York.
    const items = layoutDaySchedule([at(1, '09:00', '10:00')], '2026-10-18', 'America/New_York')
    expect(summary(items)).toEqual([[1, 1260, 1320, 0, 1]])
  })
})
