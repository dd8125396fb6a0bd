import { describe, expect, it } from 'vitest'
import { apiClient } from '@/core/api/apiClient'
import { answerWith } from '@/core/api/fakeAdapter'
import { startLinkedTodo, todoStartChange } from './todoLink'

describe('starting a linked todo', () => {
  it.each([
    ['a pending todo without progress', { status: 'pending', progress: 0 }, { status: 'in-progress', progress: 5 }],
    ['a pending todo with progress 30', { status: 'pending', progress: 30 }, { status: 'in-progress' }],
    ['a recurring pending todo, for the day viewed', { status: 'pending', isRecurring: true }, { status: 'in-progress', progress: 5, viewDate: '2026-03-10' }],
    ['a todo already in progress', { status: 'in-progress', progress: 0 }, null],
    ['a completed todo', { status: 'completed', progress: 0 }, null],
  ])('%s', (_name, todo, change) => {
    expect(todoStartChange({ id: 3, ...todo }, '2026-03-10')).toEqual(change)
  })

  it('sends the change over the todo endpoint and nothing for a todo that has started', async () => {
    const sent = answerWith(apiClient, () => ({ status: 200, data: { success: true, data: {} } }))
    await expect(startLinkedTodo({ id: 3, status: 'pending', progress: 0 }, '2026-03-10')).resolves.toBe(true)
    await expect(startLinkedTodo({ id: 4, status: 'completed' }, '2026-03-10')).resolves.toBe(false)
    expect(sent.map((s) => [s.method, s.url, s.data])).toEqual([['PUT', '/todos/3', { status: 'in-progress', progress: 5 }]])
  })

  it('fails when the service refuses the change', async () => {
    answerWith(apiClient, () => ({ status: 200, data: { success: false, error: '待办不存在' } }))
    await expect(startLinkedTodo({ id: 3, status: 'pending' }, '2026-03-10')).rejects.toThrow('待办不存在')
  })
})
