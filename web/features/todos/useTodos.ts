// Todo data access: each caller gets its own state; every write is announced to this and other windows.
import { computed, ref } from 'vue'
import { apiErrorText, loggable } from '@/core/api/apiError'
import { notifyTodosChanged } from './todoChanges'
import { defaultTodoHttp, queryOf, type TodoHttp } from './todoHttp'
import type { Todo, TodoBody, TodoStatus } from './todoTypes'

export interface ReadOptions {
  /** Leave `loading` untouched. */
  silent?: boolean
}

export interface SortItem {
  id: number
  sortOrder: number
}

const asList = (data: unknown): Todo[] => (Array.isArray(data) ? (data as Todo[]) : [])

export function useTodos(http: TodoHttp = defaultTodoHttp) {
  const todos = ref<Todo[]>([])
  const loading = ref(false)
  const error = ref<string | null>(null)

  async function run<T>(fallback: string, options: ReadOptions, work: () => Promise<T>): Promise<T> {
    if (!options.silent) loading.value = true
    error.value = null
    try {
      return await work()
    } catch (e) {
      error.value = apiErrorText(e, fallback)
      throw e
    } finally {
      if (!options.silent) loading.value = false
    }
  }

  function replace(answer: Todo): void {
    todos.value = todos.value.map((t) => (t.id === answer.id ? answer : t))
  }

  /** The day's todos ("null" lists the inbox); also returns what it read. */
  const fetchTodos = (taskDate?: string, status?: TodoStatus, options: ReadOptions = {}) =>
    run('获取待办列表失败', options, async () => {
      const list = asList(await http.request(`/todos${queryOf({ taskDate, status })}`))
      todos.value = list
      return list
    })

  const fetchTodosRange = (dateFrom: string, dateTo: string, status?: TodoStatus, options: ReadOptions = {}) =>
    run('获取日期范围任务失败', options, async () => {
      const list = asList(await http.request(`/todos/range${queryOf({ dateFrom, dateTo, status })}`))
      todos.value = list
      return list
    })

  const createTodo = (body: TodoBody) =>
    run('创建待办失败', {}, async () => {
      const created = await http.request<Todo>('/todos', { method: 'POST', body })
      todos.value = [created, ...todos.value]
      notifyTodosChanged()
      return created
    })

  const updateTodo = (id: number, changes: TodoBody, options: ReadOptions = {}) =>
    run('更新待办失败', options, async () => {
      const updated = await http.request<Todo>(`/todos/${id}`, { method: 'PUT', body: changes })
      replace(updated)
      notifyTodosChanged()
      return updated
    })

  // Deliberately outside `run`: its failure is the caller's to show.
  async function endTodoRecurrence(id: number, endDate: string): Promise<Todo> {
    const updated = await http.request<Todo>(`/todos/${id}/end-recurrence`, { method: 'PUT', body: { endDate } })
    replace(updated)
    notifyTodosChanged()
    return updated
  }

  const deleteTodo = (id: number, options: ReadOptions = {}) =>
    run('删除待办失败', options, async () => {
      await http.request(`/todos/${id}`, { method: 'DELETE' })
      todos.value = todos.value.filter((t) => t.id !== id)
      notifyTodosChanged()
    })

  async function getTodoStats(taskDate: string): Promise<unknown> {
    try {
      return await http.request(`/todos/stats${queryOf({ taskDate })}`)
    } catch (e) {
      console.error('获取统计失败:', loggable(e))
      return null
    }
  }

  /** All requests at once; announced once, only when every one succeeded. Nothing is rolled back. */
  async function batchUpdateSortOrder(items: readonly SortItem[]): Promise<void> {
    try {
      await Promise.all(
        items.map((item) => http.request(`/todos/${item.id}`, { method: 'PUT', body: { sortOrder: item.sortOrder } })),
      )
    } catch (e) {
      console.error('批量更新排序失败:', loggable(e))
      throw e
    }
    notifyTodosChanged()
  }

  return {
    todos,
    loading,
    error,
    pendingTodos: computed(() => todos.value.filter((t) => t.status === 'pending')),
    inProgressTodos: computed(() => todos.value.filter((t) => t.status === 'in-progress')),
    completedTodos: computed(() => todos.value.filter((t) => t.status === 'completed')),
    fetchTodos,
    fetchTodosRange,
    createTodo,
    updateTodo,
    endTodoRecurrence,
    deleteTodo,
    getTodoStats,
    batchUpdateSortOrder,
  }
}

export type TodosState = ReturnType<typeof useTodos>
