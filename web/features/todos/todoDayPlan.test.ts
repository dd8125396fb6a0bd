import { describe, expect, it } from 'vitest'
import { multiDayTodos, needsRescheduling, overdueGroups, startsAfter } from './todoDayPlan'
import type { Todo } from './todoTypes'

const todo = (id: number, fields: Partial<Todo>): Todo => ({ id, title: `t${id}`, status: 'pending', ...fields })
const night = todo(1, { taskDate: '2026-02-10', plannedStartTime: '2026-02-10T22:00', plannedEndTime: '2026-02-11T02:00' })

describe('multi-day merge', () => {
  it.each([
    ['Asia/Shanghai', '2026-02-10', [1]],
    ['Asia/Shanghai', '2026-02-11', [1]],
    ['Asia/Shanghai', '2026-02-12', []],
    // 22:00-02:00 on the UTC+8 clock is 15:00-19:00 on the 10th in Paris: one day only.
    ['Europe/Paris', '2026-02-11', []],
  ])('%s on %s', (zone, day, ids) => {
    expect(multiDayTodos([], [night], day, zone).map((t) => t.id)).toEqual(ids)
  })

  it('reads offsets as they stand, never merges a todo without a day or one already listed', () => {
    const offset = todo(2, { taskDate: '2026-02-10', plannedStartTime: '2026-02-10T23:00:00Z', plannedEndTime: '2026-02-11T01:00:00Z' })
    expect(multiDayTodos([], [offset], '2026-02-11', 'Asia/Shanghai').map((t) => t.id)).toEqual([2])
    expect(multiDayTodos([], [offset], '2026-02-11', 'Europe/London').map((t) => t.id)).toEqual([2])
    expect(multiDayTodos([], [offset], '2026-02-10', 'Asia/Shanghai')).toEqual([])
    expect(multiDayTodos([], [{ ...night, taskDate: null }], '2026-02-11', 'Asia/Shanghai')).toEqual([])
    expect(multiDayTodos([night], [night], '2026-02-11', 'Asia/Shanghai')).toEqual([])
  })
})

describe('future start filter and overdue groups', () => {
  it('reads the start date in the user zone', () => {
    const early = todo(3, { plannedStartTime: '2026-02-11T06:00' })
    expect(startsAfter(early, '2026-02-10', 'Asia/Shanghai')).toBe(true)
    expect(startsAfter(early, '2026-02-10', 'America/New_York')).toBe(false)
  })

  it('keeps open, non-recurring todos due before today, a sub-task only without its overdue parent', () => {
    const list = [
      todo(1, { taskDate: '2026-02-01' }),
      todo(2, { taskDate: '2026-02-01', parentId: 1 }),
      todo(3, { taskDate: '2026-02-01', parentId: 99 }),
      todo(4, { taskDate: '2026-02-01', status: 'completed' }),
      todo(5, { taskDate: '2026-02-01', isRecurring: true }),
      todo(6, { taskDate: '2026-02-09', plannedStartTime: '2026-02-09T22:00', plannedEndTime: '2026-02-10T01:00' }),
      todo(7, { taskDate: null }),
    ]
    expect(overdueGroups(list, '2026-02-10', 'Asia/Shanghai').map((t) => t.id)).toEqual([1, 3])
  })
})

describe('needs rescheduling', () => {
  const past = todo(8, { taskDate: '2026-02-08', plannedStartTime: '2026-02-08T09:00', plannedEndTime: '2026-02-08T10:00' })
  it.each<[string, Todo, Array<{ id: number; startTime: string; endTime: string }>, boolean]>([
    ['only a past slot', past, [], true],
    ['a later block too', past, [{ id: 1, startTime: '2026-02-11T09:00', endTime: '2026-02-11T10:00' }], false],
    ['no planned time', todo(9, { taskDate: '2026-02-08' }), [], false],
    ['completed', { ...past, status: 'completed' }, [], false],
    ['recurring', { ...past, isRecurring: true }, [], false],
  ])('%s', (_name, t, blocks, expected) => {
    expect(needsRescheduling(t, blocks, '2026-02-10', '2026-02-10', 'Asia/Shanghai')).toBe(expected)
  })
})
