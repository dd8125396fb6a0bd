import { describe, expect, it } from 'vitest'
import type { Todo } from '@/features/todos/todoTypes'
import { pickTipPapers } from './homeTips'
import { defaultSidebarVisible, readSidebarVisible } from './homeSidebarPrefs'
import { todayTodosOf } from './todayTodos'

const DAY = 86_400_000

describe('summary column default', () => {
  it.each([
    ['created 2026-08-01, 3 days old', '2026-08-01T10:00:00+08:00', Date.parse('2026-08-04T10:00:00+08:00'), false],
    ['created 2026-08-01, 8 days old', '2026-08-01T10:00:00+08:00', Date.parse('2026-08-01T10:00:00+08:00') + 8 * DAY, true],
    ['created before the cut-off', '2026-07-29T23:59:00+08:00', Date.parse('2026-07-31T10:00:00+08:00'), true],
    ['created at the cut-off', '2026-07-29T16:00:00Z', Date.parse('2026-07-31T10:00:00+08:00'), false],
    ['without a creation time', undefined, Date.now(), true],
  ])('%s: shown %s', (_name, createdAt, now, shown) => {
    expect(defaultSidebarVisible(createdAt, now)).toBe(shown)
  })

  it('lets a stored choice win', () => {
    const storage = { get: () => 'true' } as never
    expect(readSidebarVisible(storage, 1, '2026-08-01T10:00:00+08:00', Date.parse('2026-08-02T10:00:00+08:00'))).toBe(true)
  })
})

describe('today todos', () => {
  it('keeps the day’s top-level, uncancelled todos, at most six', () => {
    const t = (id: number, over: Partial<Todo> = {}) => ({ id, title: `t${id}`, status: 'pending', taskDate: '2026-03-10', ...over }) as Todo
    const list = [t(1), t(2, { status: 'cancelled' }), t(3, { parentId: 1 }), t(4, { taskDate: '2026-03-11' }), ...[5, 6, 7, 8, 9, 10].map((id) => t(id))]
    expect(todayTodosOf(list, '2026-03-10').map((x) => x.id)).toEqual([1, 5, 6, 7, 8, 9])
  })
})

describe('tip papers', () => {
  it('takes one trio, shuffled', () => {
    const papers = pickTipPapers(() => 0.5)
    expect([...papers].sort()).toEqual(['butter', 'coral', 'mint'])
    expect(new Set(pickTipPapers(() => 0.99))).toEqual(new Set(['mint', 'purple', 'butter']))
  })
})
