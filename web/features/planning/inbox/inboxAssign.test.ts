import { describe, expect, it } from 'vitest'
import type { Todo, TodoBody } from '@/features/todos/todoTypes'
import { assignToDay } from './inboxAssign'

const todo = (id: number, over: Partial<Todo> = {}): Todo => ({ id, title: `t${id}`, status: 'pending', taskDate: null, ...over })

function fakeInbox(list: Todo[], failOn?: number) {
  let inbox = [...list]
  const writes: Array<[number, TodoBody]> = []
  return {
    writes,
    deps: {
      today: '2026-12-17',
      zone: 'Asia/Shanghai',
      inbox: () => inbox,
      update: async (id: number, body: TodoBody) => {
        if (id === failOn) throw new Error('down')
        writes.push([id, body])
      },
      reload: async () => {
        inbox = inbox.filter((t) => !writes.some(([id]) => id === t.id))
      },
      moved: () => undefined,
      stillValid: () => true,
    },
  }
}

describe('assigning inbox todos', () => {
  it('moves the parent too when its only inbox sub-task moves', async () => {
    const { writes, deps } = fakeInbox([todo(1), todo(2, { parentId: 1 }), todo(3)])
    expect(await assignToDay(todo(2, { parentId: 1 }), 'tomorrow', deps)).toBe('done')
    expect(writes.map(([id, b]) => [id, b.taskDate])).toEqual([
      [2, '2026-12-18'],
      [1, '2026-12-18'],
    ])
  })

  it('keeps the parent while another sub-task stays, and reports a partial failure', async () => {
    const kept = fakeInbox([todo(1), todo(2, { parentId: 1 }), todo(4, { parentId: 1 })])
    await assignToDay(todo(2, { parentId: 1 }), 'today', kept.deps)
    expect(kept.writes.map(([id]) => id)).toEqual([2])

    const partial = fakeInbox([todo(1), todo(2, { parentId: 1 })], 2)
    expect(await assignToDay(todo(1), 'today', partial.deps)).toBe('partial')
    expect(await assignToDay(todo(2), 'today', fakeInbox([], 2).deps)).toBe('failed')
  })
})
