import { describe, expect, it } from 'vitest'
import { pinnedFirst } from './pinning'
import { priorityRank, quadrantFields, quadrantOf, QUADRANT_KEYS, type QuadrantKey } from './quadrant'
import { isOccurrenceDone, needsViewDate, recurrenceLabel } from './recurrence'
import { buildTodoTree } from './todoTree'
import type { Todo } from './todoTypes'

const todo = (fields: Partial<Todo>): Todo => ({ id: 1, title: 't', status: 'pending', ...fields })

describe('quadrants', () => {
  it.each<[boolean | undefined, number | null | undefined, QuadrantKey, number]>([
    [true, 1, 'urgent-important', 1],
    [true, 2, 'important-not-urgent', 2],
    [true, 3, 'important-not-urgent', 2],
    [false, 1, 'urgent-not-important', 3],
    [false, 2, 'not-urgent-not-important', 999],
    [false, 3, 'not-urgent-not-important', 999],
    [undefined, undefined, 'not-urgent-not-important', 999],
  ])('important %s, priority %s → %s, rank %s', (isImportant, priority, key, rank) => {
    expect(quadrantOf({ isImportant, priority })).toBe(key)
    expect(priorityRank({ isImportant, priority })).toBe(rank)
  })

  it('writes fields that read back as the chosen quadrant', () => {
    for (const key of QUADRANT_KEYS) expect(quadrantOf(quadrantFields(key))).toBe(key)
    expect(quadrantFields(null)).toEqual({ isImportant: false, priority: 3 })
  })
})

describe('recurrenceLabel', () => {
  it.each<[Partial<Todo>, string]>([
    [{ isRecurring: true, repeatDays: [5, 1, 3] }, '每周一、三、五'],
    [{ isRecurring: true, repeatDays: [1, 2, 3, 4, 5, 6, 7] }, '每天'],
    [{ isRecurring: true, repeatDays: [] }, '每天'],
    [{ isRecurring: true, repeatDays: [5, 4, 3, 2, 1, 1] }, '工作日'],
    [{ isRecurring: true, repeatDays: [7, 6] }, '周末'],
    [{ isRecurring: true, repeatType: 'monthly', repeatDays: [1] }, '每月'],
    [{ isRecurring: true, repeatType: 'quarterly' }, '每季度'],
    [{ _isRecurringInstance: true, repeatDays: [7] }, '每周日'],
    [{ _isRecurringInstance: true, _wasRecurring: true, repeatDays: [7] }, ''],
    [{ isRecurring: false, repeatDays: [1] }, ''],
  ])('%j → %s', (fields, label) => {
    expect(recurrenceLabel(todo(fields))).toBe(label)
  })
})

describe('needsViewDate and occurrence completion', () => {
  it.each<[Partial<Todo>, boolean]>([
    [{}, false],
    [{ isRecurring: true }, true],
    [{ completedDates: [] }, true],
    [{ lastCompletedDate: '2026-01-01' }, true],
    [{ _isHistoricalRecurringInstance: true }, true],
    [{ parentId: 4 }, true],
  ])('%j → %s', (fields, expected) => {
    expect(needsViewDate(todo(fields))).toBe(expected)
  })

  it('reads completedDates, else lastCompletedDate', () => {
    expect(isOccurrenceDone({ completedDates: ['2026-01-02'], lastCompletedDate: '2026-01-03' }, '2026-01-03')).toBe(false)
    expect(isOccurrenceDone({ completedDates: [], lastCompletedDate: '2026-01-03' }, '2026-01-03')).toBe(true)
  })
})

describe('tree and pinning', () => {
  it('nests children under parents in the list and sorts every level by sortOrder, stably', () => {
    const tree = buildTodoTree([
      todo({ id: 1, sortOrder: 2 }),
      todo({ id: 2, sortOrder: 1 }),
      todo({ id: 3, parentId: 1, sortOrder: 1 }),
      todo({ id: 4, parentId: 1, sortOrder: 0 }),
      todo({ id: 5, parentId: 99, sortOrder: 1 }),
    ])
    expect(tree.map((t) => t.id)).toEqual([2, 5, 1])
    expect(tree[2]!.children!.map((t) => t.id)).toEqual([4, 3])
  })

  it('puts pinned open top-level todos first and keeps input order on ties', () => {
    const list = [
      todo({ id: 1 }),
      todo({ id: 2, isPinned: true, status: 'completed' }),
      todo({ id: 3, isPinned: true }),
      todo({ id: 4, isPinned: true, parentId: 1 }),
      todo({ id: 5 }),
    ]
    expect(pinnedFirst(list).map((t) => t.id)).toEqual([3, 1, 2, 4, 5])
  })
})
