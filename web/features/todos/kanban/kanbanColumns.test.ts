import { describe, expect, it } from 'vitest'
import type { Todo } from '../todoTypes'
import { kanbanColumns } from './kanbanColumns'

const todo = (id: number, fields: Partial<Todo>): Todo => ({ id, title: `t${id}`, status: 'pending', ...fields })

describe('kanbanColumns', () => {
  const todos = [
    todo(1, { estimatedTime: 1.25 }),
    todo(2, { isImportant: true, priority: 1, estimatedTime: 0.5 }),
    todo(3, { parentId: 2, status: 'completed', actualTime: 9 }),
    todo(4, { status: 'completed', completedAt: '2026-12-19T01:00:00Z', actualTime: 0.33 }),
    todo(5, { status: 'completed', completedAt: '2026-12-19T03:00:00Z', actualTime: 1 }),
    todo(6, { status: 'cancelled' }),
  ]

  it('splits roots by status in priority order, newest completion first, with hour totals', () => {
    const columns = kanbanColumns(todos, false)
    expect(columns.map((c) => [c.label, c.todos.map((t) => t.id), c.hours])).toEqual([
      ['未开始', [2, 1], '1.8'],
      ['进行中', [], '0.0'],
      ['已完成', [5, 4], '1.3'],
    ])
    expect(columns[0]!.todos[0]!.children!.map((c) => c.id)).toEqual([3])
  })

  it('reads an already built tree the same way', () => {
    const tree = [{ ...todos[1]!, children: [todos[2]!] }, todos[0]!]
    expect(kanbanColumns(tree, false)[0]!.todos[0]!.children!.map((c) => c.id)).toEqual([3])
  })

  it('shows the cancelled column only when asked', () => {
    expect(kanbanColumns(todos, true).map((c) => c.status)).toEqual(['pending', 'in-progress', 'completed', 'cancelled'])
  })
})
