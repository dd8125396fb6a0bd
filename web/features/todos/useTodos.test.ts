import { afterEach, describe, expect, it, vi } from 'vitest'
import { ApiFailure } from '@/core/api/apiError'
import { addTagToTodos } from './addTagToTodos'
import { createTodoWithSubtasks, newSubtaskDraftState, registerSubtaskDraft } from './subtaskDrafts'
import { onTodosChanged } from './todoChanges'
import type { TodoHttp } from './todoHttp'
import type { Todo, TodoBody } from './todoTypes'
import { useTodos } from './useTodos'

interface Call {
  path: string
  method: string
  body?: unknown
}

/** A service stand-in: answers by a handler, records every call. */
function fakeHttp(answer: (call: Call) => unknown) {
  const calls: Call[] = []
  const http: TodoHttp = {
    async request<T>(path: string, options: { method?: string; body?: unknown } = {}) {
      const call = { path, method: options.method ?? 'GET', body: options.body }
      calls.push(call)
      return answer(call) as T
    },
  }
  return { http, calls }
}

const todo = (id: number, fields: Partial<Todo> = {}): Todo => ({ id, title: `t${id}`, status: 'pending', ...fields })

let stops: Array<() => void> = []
function countNotices() {
  const seen = vi.fn()
  stops.push(onTodosChanged(seen))
  return seen
}
afterEach(() => {
  stops.forEach((stop) => stop())
  stops = []
})

describe('useTodos', () => {
  it('keeps one state per caller and returns what a read got', async () => {
    const { http, calls } = fakeHttp(() => [todo(1), todo(2, { status: 'completed' })])
    const a = useTodos(http)
    const b = useTodos(http)
    const read = await a.fetchTodos('null', 'pending')
    expect(calls[0]!.path).toBe('/todos?taskDate=null&status=pending')
    expect(read.map((t) => t.id)).toEqual([1, 2])
    expect(a.completedTodos.value.map((t) => t.id)).toEqual([2])
    expect(b.todos.value).toEqual([])
  })

  it('sets the service message on a failed read, keeps the list and rethrows; silent reads leave loading', async () => {
    let fail = false
    const { http } = fakeHttp(() => {
      if (fail) throw new ApiFailure('服务忙', { status: 500, data: { message: '服务忙' } })
      return [todo(1)]
    })
    const state = useTodos(http)
    await state.fetchTodosRange('2026-01-01', '2026-01-07')
    fail = true
    const read = state.fetchTodosRange('2026-01-01', '2026-01-07', undefined, { silent: true })
    expect(state.loading.value).toBe(false)
    await expect(read).rejects.toThrow('服务忙')
    expect(state.error.value).toBe('服务忙')
    expect(state.todos.value.map((t) => t.id)).toEqual([1])
  })

  it('a failing endTodoRecurrence leaves loading and error alone and announces nothing', async () => {
    const { http } = fakeHttp(() => {
      throw new ApiFailure('不行')
    })
    const state = useTodos(http)
    state.error.value = 'earlier'
    const seen = countNotices()
    await expect(state.endTodoRecurrence(3, '2026-01-05')).rejects.toThrow('不行')
    expect(state.loading.value).toBe(false)
    expect(state.error.value).toBe('earlier')
    expect(seen).not.toHaveBeenCalled()
  })

  it('announces each write once and updates the list', async () => {
    const { http } = fakeHttp((call) => (call.method === 'DELETE' ? null : todo(7, call.body as Partial<Todo>)))
    const state = useTodos(http)
    const seen = countNotices()
    await state.createTodo({ title: 'x' })
    await state.updateTodo(7, { title: 'y' })
    expect(state.todos.value).toEqual([todo(7, { title: 'y' })])
    await state.deleteTodo(7)
    expect(state.todos.value).toEqual([])
    expect(seen).toHaveBeenCalledTimes(3)
  })

  it('a sort batch sends every request at once and announces once, only when all succeed', async () => {
    const seen = countNotices()
    const ok = fakeHttp(() => ({}))
    await useTodos(ok.http).batchUpdateSortOrder([{ id: 1, sortOrder: 0 }, { id: 2, sortOrder: 1 }, { id: 3, sortOrder: 2 }])
    expect(ok.calls.map((c) => [c.path, c.body])).toEqual([
      ['/todos/1', { sortOrder: 0 }],
      ['/todos/2', { sortOrder: 1 }],
      ['/todos/3', { sortOrder: 2 }],
    ])
    expect(seen).toHaveBeenCalledTimes(1)

    vi.spyOn(console, 'error').mockImplementation(() => {})
    const failing = fakeHttp((call) => {
      if (call.path === '/todos/2') throw new ApiFailure('x')
      return {}
    })
    await expect(useTodos(failing.http).batchUpdateSortOrder([{ id: 1, sortOrder: 0 }, { id: 2, sortOrder: 1 }])).rejects.toThrow()
    expect(seen).toHaveBeenCalledTimes(1)
    expect(console.error).toHaveBeenCalledWith('批量更新排序失败:', expect.anything())
  })
})

describe('createTodoWithSubtasks', () => {
  it('after sub-task 2 of 3 failed, a retry creates 2 and 3 only', async () => {
    const created: TodoBody[] = []
    let failSecond = true
    const create = async (body: TodoBody): Promise<Todo> => {
      if (body.title === 'b' && failSecond) {
        failSecond = false
        throw new ApiFailure('创建待办失败')
      }
      created.push(body)
      return todo(created.length, body as Partial<Todo>)
    }
    const body: TodoBody = { title: 'parent', taskDate: '2026-01-05', tags: ['工作/项目'] }
    const draft = newSubtaskDraftState()
    registerSubtaskDraft(body, [' a ', '', 'b', 'c'], draft)

    await expect(createTodoWithSubtasks(create, body)).rejects.toThrow('创建待办失败')
    expect(created.map((b) => b.title)).toEqual(['parent', 'a'])
    const parent = await createTodoWithSubtasks(create, body)
    expect(parent.id).toBe(1)
    expect(created.map((b) => b.title)).toEqual(['parent', 'a', 'b', 'c'])
    expect(created[3]).toMatchObject({ parentId: 1, taskDate: '2026-01-05', status: 'pending', tags: ['工作/项目'], tag: '工作/项目', plannedStartTime: '', plannedEndTime: '' })
  })

  it('gives one creation at a time and fails a parent without an id', async () => {
    const body: TodoBody = { title: 'p' }
    const draft = newSubtaskDraftState()
    registerSubtaskDraft(body, ['a'], draft)
    const create = vi.fn(async () => ({}) as Todo)
    const first = createTodoWithSubtasks(create, body)
    expect(createTodoWithSubtasks(create, body)).toBe(first)
    await expect(first).rejects.toThrow('Created task has no ID')
    expect(create).toHaveBeenCalledTimes(1)
  })
})

describe('addTagToTodos', () => {
  it('fails an 11th tag unsent, reports a throwing update, skips todos without an id', async () => {
    const ten = Array.from({ length: 10 }, (_, i) => `t${i}`)
    const update = vi.fn(async (id: number) => {
      if (id === 3) throw new Error('no')
    })
    const result = await addTagToTodos(
      [todo(1, { tags: ten }), todo(2, { tag: 'old' }), todo(3), { tags: [] } as unknown as Todo, todo(4, { tags: [...ten.slice(0, 9), 'new'] })],
      'new',
      update,
    )
    expect(result).toEqual({ failed: [1, 3], succeeded: [2, 4] })
    expect(update).toHaveBeenCalledTimes(3)
    expect(update).toHaveBeenNthCalledWith(1, 2, { tags: ['old', 'new'], tag: 'old' })
  })
})
