import { describe, expect, it } from 'vitest'
import { toServiceClock } from '@/features/todos/serviceClock'
import type { Todo } from '@/features/todos/todoTypes'
import { movedBlock, selection, slotAt } from './gridDrag'
import { scheduleCandidates } from './scheduleCandidates'
import { clearScheduleBlocks, dayScheduleBlocks, isDraggable, scheduleItems } from './scheduleItems'

const todo = (id: number, over: Partial<Todo> = {}): Todo => ({ id, title: `t${id}`, status: 'pending', ...over })

describe('grid drags', () => {
  it('selects 09:00 to 09:45 for a drag from 09:10 to 09:40', () => {
    expect(selection(slotAt(550), slotAt(580))).toEqual({ start: 540, end: 585 })
  })

  it('stops a one-hour block at 23:00 to 24:00', () => {
    expect(movedBlock(1320, 1380, 1320, 1425)).toEqual({ start: 1380, end: 1440 })
  })
})

describe.each(['Asia/Shanghai', 'America/New_York'])('schedule items in %s', (zone) => {
  const at = (day: string, from: string, to: string) => ({
    taskDate: day,
    plannedStartTime: toServiceClock(`${day}T${from}`, zone),
    plannedEndTime: toServiceClock(to === '24:00' ? `2026-12-21T00:00` : `${day}T${to}`, zone),
  })

  it('keeps a block ending at midnight draggable and clearable on its day', () => {
    const items = scheduleItems([todo(1, at('2026-12-20', '23:00', '24:00'))], new Map(), [], zone)
    expect(isDraggable(items[0]!, zone)).toBe(true)
    expect(dayScheduleBlocks(items, '2026-12-20', '2026-12-19', zone)).toEqual([{ todoId: 1, blockId: 'primary' }])
  })

  it('clears only open one-day blocks of plain todos, each once, and none on a past day', () => {
    const items = scheduleItems(
      [
        todo(1, at('2026-12-20', '09:00', '10:00')),
        todo(2, { ...at('2026-12-20', '09:00', '10:00'), status: 'completed' }),
        todo(3, { taskDate: '2026-12-20', plannedStartTime: toServiceClock('2026-12-20T22:00', zone), plannedEndTime: toServiceClock('2026-12-21T02:00', zone) }),
        todo(4, { ...at('2026-12-20', '11:00', '12:00'), lastCompletedDate: '2026-12-01' }),
      ],
      new Map(),
      [
        { id: 7, todoId: 1, taskDate: '2026-12-20', startTime: toServiceClock('2026-12-20T14:00', zone), endTime: toServiceClock('2026-12-20T15:00', zone) },
        { id: 7, todoId: 1, taskDate: '2026-12-20', startTime: toServiceClock('2026-12-20T14:00', zone), endTime: toServiceClock('2026-12-20T15:00', zone) },
      ],
      zone,
    )
    expect(dayScheduleBlocks(items, '2026-12-20', '2026-12-20', zone)).toEqual([
      { todoId: 1, blockId: 'primary' },
      { todoId: 1, blockId: 7 },
    ])
    expect(dayScheduleBlocks(items, '2026-12-20', '2026-12-21', zone)).toEqual([])
  })
})

describe('clearing a day', () => {
  it('stops at the third failed remove: two cleared, the rest remaining', async () => {
    const pairs = [1, 2, 3, 4, 5].map((todoId) => ({ todoId, blockId: 'primary' as const }))
    const calls: number[] = []
    const result = await clearScheduleBlocks(
      pairs,
      async (id) => {
        calls.push(id)
        if (id === 3) throw new Error('down')
      },
      () => true,
    )
    expect(result).toEqual({ cleared: 2, remaining: 3, failed: true })
    expect(calls).toEqual([1, 2, 3])
  })

  it('stops as soon as the page no longer allows it', async () => {
    let valid = true
    const result = await clearScheduleBlocks(
      [{ todoId: 1, blockId: 1 }, { todoId: 2, blockId: 2 }],
      async () => {
        valid = false
      },
      () => valid,
    )
    expect(result).toEqual({ cleared: 1, remaining: 1, failed: false })
  })
})


describe('schedule candidates', () => {
  const all = [
    todo(1, { taskDate: '2026-12-20' }),
    todo(2, { taskDate: '2026-12-21' }),
    todo(3, { taskDate: '2026-12-21' }),
    todo(4, { parentId: 3, taskDate: '2026-12-20', title: '写周报' }),
    todo(5, { taskDate: null }),
    todo(6, { taskDate: '2026-12-20', status: 'completed' }),
  ]
  const ids = (source: 'day' | 'all' | 'inbox', subtasksOnly = false, search = '') =>
    scheduleCandidates(all, [], { source, day: '2026-12-20', subtasksOnly, search }, 'Asia/Shanghai').map((c) => c.todo.id)

  it.each([
    ['day', false, '', [1, 3]],
    ['day', true, '', [4]],
    ['all', false, '', [1, 2, 3, 5]],
    ['inbox', true, '', [5]],
    ['day', false, '周报', [3]],
  ] as const)('source %s, sub-tasks only %s, search "%s"', (source, subtasksOnly, search, expected) => {
    expect(ids(source, subtasksOnly, search)).toEqual(expected)
  })
})
