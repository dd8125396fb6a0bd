import { describe, expect, it } from 'vitest'
import type { Todo } from '@/features/todos/todoTypes'
import { assignmentBodies } from './dayAssignment'
import { inboxSummary, inboxTabs, visibleTodos } from './inboxGroups'

const todo = (id: number, over: Partial<Todo> = {}): Todo => ({ id, title: `t${id}`, status: 'pending', taskDate: null, ...over })

// One inbox: a work project with an open and a done sub-task, an untagged note, and two completed roots.
const inbox: Todo[] = [
  todo(1, { tags: ['工作/项目'] }),
  todo(2, { parentId: 1 }),
  todo(3, { parentId: 1, status: 'completed' }),
  todo(4),
  todo(5, { tag: '生活', status: 'completed' }),
  todo(6, { status: 'completed' }),
]

describe('inbox tabs and summary', () => {
  it('counts groups by the first tag level and lists completed todos on their own tab', () => {
    expect(inboxTabs(inbox)).toEqual([
      { key: '全部', count: 2 },
      { key: '工作', count: 1 },
      { key: '默认', count: 1 },
      { key: '已完成', count: 3 },
    ])
    expect(inboxSummary(inbox).map((s) => s.value)).toEqual(['2', '1', '1', '3'])
  })

  it.each([
    ['工作', [1, 2, 3]],
    ['默认', [4]],
    ['全部', [1, 2, 4, 3]],
    ['已完成', [3, 5, 6]],
  ])('tab %s shows %j', (tab, ids) => {
    expect(visibleTodos(inbox, tab).map((t) => t.id)).toEqual(ids)
  })
})

describe('day assignment bodies', () => {
  it.each([
    ['Asia/Shanghai', 'today', '2026-12-17', '2026-12-17T07:00:00', '2026-12-17T21:00:00'],
    ['Asia/Shanghai', 'tomorrow', '2026-12-18', '2026-12-18T07:00:00', '2026-12-18T21:00:00'],
    ['Asia/Shanghai', 'week', '2026-12-17', '2026-12-17T07:00:00', '2026-12-20T21:00:00'],
    ['America/New_York', 'today', '2026-12-17', '2026-12-17T20:00:00', '2026-12-18T10:00:00'],
  ] as const)('%s %s', (zone, kind, day, start, end) => {
    expect(assignmentBodies(kind, '2026-12-17', zone)).toEqual({
      todo: { taskDate: day, plannedStartTime: start, plannedEndTime: end },
      child: { taskDate: day },
    })
  })

  it('plans "this week" on a Sunday within that day', () => {
    expect(assignmentBodies('week', '2026-12-20', 'Asia/Shanghai').todo).toEqual({
      taskDate: '2026-12-20',
      plannedStartTime: '2026-12-20T07:00:00',
      plannedEndTime: '2026-12-20T21:00:00',
    })
    expect(assignmentBodies({ date: '2027-01-02' }, '2026-12-20', 'Asia/Shanghai').todo.taskDate).toBe('2027-01-02')
  })
})
