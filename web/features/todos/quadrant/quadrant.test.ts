import { describe, expect, it, vi } from 'vitest'
import { ApiFailure } from '@/core/api/apiError'
import type { Todo, TodoBody } from '../todoTypes'
import { quadrantCells } from './quadrantCells'
import { QUICK_CREATE_FAILED_TEXT, useQuadrantEntry } from './useQuadrantEntry'

const todo = (id: number, fields: Partial<Todo>): Todo => ({ id, title: `t${id}`, status: 'pending', ...fields })

describe('quadrantCells', () => {
  it('files open todos by quadrant and hides finished ones', () => {
    const cells = quadrantCells([
      todo(1, { isImportant: true, priority: 3 }),
      todo(2, { isImportant: true, priority: 1, status: 'in-progress' }),
      todo(3, { priority: 1 }),
      todo(4, {}),
      todo(5, { isImportant: true, priority: 1, status: 'completed' }),
      todo(6, { priority: 2, status: 'cancelled' }),
    ])
    expect(Object.fromEntries(cells.map((c) => [c.key, c.todos.map((t) => t.id)]))).toEqual({
      'urgent-important': [2],
      'important-not-urgent': [1],
      'urgent-not-important': [3],
      'not-urgent-not-important': [4],
    })
  })
})

describe('useQuadrantEntry', () => {
  it('creates in the cell’s quadrant and clears the box only after success', async () => {
    const createTodo = vi.fn(async (body: TodoBody) => ({ ...body, id: 1 }) as Todo)
    const created = vi.fn()
    const entry = useQuadrantEntry(createTodo, () => '2026-12-19', created)
    entry.text['important-not-urgent'] = ' 读书 '
    await entry.submit('important-not-urgent')
    expect(createTodo).toHaveBeenCalledWith({
      title: '读书',
      taskDate: '2026-12-19',
      status: 'pending',
      progress: 0,
      isImportant: true,
      priority: 3,
    })
    expect(entry.text['important-not-urgent']).toBe('')
    expect(created).toHaveBeenCalledOnce()
  })

  it.each([
    ['the service message', new ApiFailure('x', { status: 500, data: { message: '今天的任务太多了' } }), '今天的任务太多了'],
    ['its own text', new TypeError('Failed to fetch'), QUICK_CREATE_FAILED_TEXT],
  ])('keeps the text after a failure and shows %s', async (_name, failure, shown) => {
    const entry = useQuadrantEntry(vi.fn().mockRejectedValue(failure), () => '2026-12-19', vi.fn())
    entry.text['urgent-important'] = '交报告'
    await entry.submit('urgent-important')
    expect(entry.text['urgent-important']).toBe('交报告')
    expect(entry.error['urgent-important']).toBe(shown)
  })
})
