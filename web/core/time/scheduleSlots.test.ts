import { describe, expect, it } from 'vitest'
import { buildScheduleSlots } from './scheduleSlots'

const todo = { plannedStartTime: '2026-10-19T09:00', plannedEndTime: '2026-10-19T10:30' }
const blocks = [
  { id: 8, startTime: '2026-10-19T23:00:00+08:00', endTime: '2026-10-20T01:00:00+08:00' },
  { id: 7, startTime: '2026-10-19T01:00:00Z', endTime: '2026-10-19T02:00:00Z' },
  { id: 9, startTime: '2026-10-19T12:00:00Z', endTime: '2026-10-19T11:00:00Z' },
  { id: 10, startTime: 'tomorrow', endTime: '2026-10-19T11:00:00Z' },
]

describe('buildScheduleSlots', () => {
  it('orders valid slots by start then end and labels them for the viewed day', () => {
    expect(buildScheduleSlots(todo, blocks, 'Asia/Shanghai', '2026-10-19').map(({ id, label, fullLabel }) => [id, label, fullLabel])).toEqual([
      [7, '09:00 – 10:00', '2026-10-19 09:00 – 10:00'],
      ['primary', '09:00 – 10:30', '2026-10-19 09:00 – 10:30'],
      [8, '2026-10-19 23:00 – 2026-10-20 01:00', '2026-10-19 23:00 – 2026-10-20 01:00'],
    ])
  })

  it('uses the full label on another day and reads offset-less times as UTC+8 in the user zone', () => {
    const [primary] = buildScheduleSlots(todo, [], 'America/New_York', '2026-10-19')
    expect(primary).toMatchObject({ start: '2026-10-18T21:00', end: '2026-10-18T22:30', label: '2026-10-18 21:00 – 22:30' })
  })

  it('needs both planned times for the primary slot', () => {
    expect(buildScheduleSlots({ plannedStartTime: '2026-10-19T09:00' }, [], 'Asia/Shanghai', '2026-10-19')).toEqual([])
  })
})
