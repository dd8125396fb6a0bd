import { describe, expect, it } from 'vitest'
import type { Todo } from '@/features/todos/todoTypes'
import { statusBody, toggleDoneBody } from './statusWrites'

const todo = (over: Partial<Todo>): Todo => ({ id: 1, title: 't', status: 'pending', ...over })

describe('status writes', () => {
  it.each([
    ['a plain todo', todo({}), undefined],
    ['a sub-task', todo({ parentId: 3 }), '2026-12-19'],
    ['an occurrence shown on its day', todo({ isRecurring: true, viewDate: '2026-12-17' }), '2026-12-17'],
  ])('names the day for %s only when it needs one', (_, t, viewDate) => {
    const body = toggleDoneBody(t, '2026-12-19', Date.parse('2026-12-19T01:00:00Z'))
    expect(body).toMatchObject({ status: 'completed', progress: 100, completedAt: '2026-12-19T01:00:00.000Z' })
    expect(body.viewDate).toBe(viewDate)
  })

  it('reopens a completed todo', () => {
    expect(toggleDoneBody(todo({ status: 'completed' }), '2026-12-19')).toEqual({ progress: 0, status: 'pending', completedAt: null })
  })

  it.each([
    ['starting a pending todo', todo({}), 'in-progress', { status: 'in-progress' }],
    ['cancelling a completed one clears its completion', todo({ status: 'completed', completedAt: 'x' }), 'cancelled', { status: 'cancelled', completedAt: null, progress: 0 }],
    ['a sub-task names the day', todo({ parentId: 3 }), 'in-progress', { status: 'in-progress', viewDate: '2026-12-19' }],
  ] as const)('status menu: %s', (_, t, status, body) => {
    expect(statusBody(t, status, '2026-12-19')).toEqual(body)
  })
})
