// The todo search: a query and filters, searched 300 ms after the last change; stale answers are dropped,
// and a failed search says so instead of reading as "nothing found".
import { computed, ref, shallowRef } from 'vue'
import { apiErrorText, loggable } from '@/core/api/apiError'
import { defaultTodoHttp, queryOf, type TodoHttp } from '../todoHttp'
import type { Todo } from '../todoTypes'
import { activeFilterCount, emptySearchFilters, searchParams, type SearchFilters } from './searchQuery'

export const SEARCH_DEBOUNCE_MS = 300
export const SEARCH_FAILED_TEXT = '搜索失败，请重试'

export function useTodoSearch(http: TodoHttp = defaultTodoHttp) {
  const query = ref('')
  const filters = ref<SearchFilters>(emptySearchFilters())
  const results = shallowRef<Todo[]>([])
  const state = ref<'idle' | 'loading' | 'done' | 'error'>('idle')
  const error = ref('')
  const filterCount = computed(() => activeFilterCount(filters.value))
  let timer: ReturnType<typeof setTimeout> | undefined
  let ticket = 0

  async function search(): Promise<void> {
    clearTimeout(timer)
    const mine = ++ticket
    const params = searchParams(query.value, filters.value)
    if (!params) {
      results.value = []
      state.value = 'idle'
      return
    }
    state.value = 'loading'
    try {
      const data = await http.request<{ todos?: Todo[] }>(`/todos/search${queryOf(params)}`)
      if (mine !== ticket) return
      results.value = Array.isArray(data?.todos) ? data.todos : []
      state.value = 'done'
    } catch (e) {
      if (mine !== ticket) return
      console.error('搜索待办失败:', loggable(e))
      results.value = []
      error.value = apiErrorText(e, SEARCH_FAILED_TEXT)
      state.value = 'error'
    }
  }

  function searchSoon(): void {
    clearTimeout(timer)
    timer = setTimeout(() => void search(), SEARCH_DEBOUNCE_MS)
  }

  function resetFilters(): void {
    filters.value = emptySearchFilters()
    void search()
  }

  function clearQuery(): void {
    query.value = ''
    void search()
  }

  function dispose(): void {
    clearTimeout(timer)
    ticket++
  }

  return { query, filters, results, state, error, filterCount, search, searchSoon, resetFilters, clearQuery, dispose }
}
