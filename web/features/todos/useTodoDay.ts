// The todo page's data: the viewed day's list with multi-day todos merged in, a 30 s cache of every todo,
// the overdue groups, the schedule blocks and the inbox count. A version counter makes reloads that started
// before a write give up.
import { computed, ref } from 'vue'
import { fetchClient } from '@/core/api/fetchClient'
import { loggable } from '@/core/api/apiError'
import { multiDayTodos, overdueGroups } from './todoDayPlan'
import { todoScheduleApi } from './todoScheduleApi'
import type { ScheduleBlock, Todo } from './todoTypes'
import { useTodos } from './useTodos'

export const ALL_TODOS_CACHE_MS = 30_000
export const STALE_TEXT = '待办已变化，请重新读取'

export function useTodoDay(day: () => string, today: () => string) {
  const state = useTodos()
  const cache = { data: null as Todo[] | null, time: 0, version: 0 }
  const overdue = ref<Todo[]>([])
  const blocksByTodo = ref(new Map<number, ScheduleBlock[]>())
  const blocksFailed = ref(false)
  const blocksLoading = ref(false)
  const inboxCount = ref(0)

  /** Every write from the page drops the cache first. */
  function dropCache(): void {
    cache.time = 0
    cache.version++
  }

  async function loadBlocks(): Promise<void> {
    blocksLoading.value = true
    try {
      const map = new Map<number, ScheduleBlock[]>()
      for (const block of await todoScheduleApi.list()) map.set(block.todoId, [...(map.get(block.todoId) ?? []), block])
      blocksByTodo.value = map
      blocksFailed.value = false
    } catch {
      blocksFailed.value = true
    } finally {
      blocksLoading.value = false
    }
  }

  async function allTodos(strict: boolean, version: number): Promise<Todo[] | null> {
    if (!strict && cache.data && Date.now() - cache.time < ALL_TODOS_CACHE_MS) return cache.data
    const data = await fetchClient.request<unknown>('/todos')
    if (cache.version !== version) {
      if (strict) throw new Error(STALE_TEXT)
      return null
    }
    cache.data = Array.isArray(data) ? (data as Todo[]) : []
    cache.time = Date.now()
    return cache.data
  }

  async function reload(strict = false): Promise<void> {
    const version = cache.version
    const viewed = day()
    try {
      await Promise.all([state.fetchTodos(viewed), loadBlocks()])
      if (cache.version !== version) {
        if (strict) throw new Error(STALE_TEXT)
        return
      }
      const all = await allTodos(strict, version)
      if (!all || viewed !== day()) return
      overdue.value = overdueGroups(all, today())
      const extra = multiDayTodos(state.todos.value, all, viewed)
      if (extra.length > 0) state.todos.value = [...state.todos.value, ...extra]
    } catch (e) {
      console.error('加载待办失败:', loggable(e))
      if (strict) throw e
    }
  }

  async function refreshInboxCount(): Promise<void> {
    try {
      const data = await fetchClient.request<unknown>('/todos?taskDate=null')
      const list = Array.isArray(data) ? (data as Todo[]) : []
      inboxCount.value = list.filter((t) => !t.taskDate && t.status !== 'completed').length
    } catch (e) {
      console.error('加载待办失败:', loggable(e))
    }
  }

  return {
    ...state,
    overdue,
    blocksByTodo,
    blocksFailed,
    blocksLoading,
    inboxCount,
    hasOverdue: computed(() => overdue.value.length > 0),
    dropCache,
    reload,
    loadBlocks,
    refreshInboxCount,
  }
}

export type TodoDay = ReturnType<typeof useTodoDay>
