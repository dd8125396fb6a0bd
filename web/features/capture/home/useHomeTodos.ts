// The todos of the current Monday-to-Sunday week: what the home page offers for linking and shares with
// the timeline, which replaces them with its own reads.
import { ref } from 'vue'
import { onAccountChange } from '@/core/stores/accountChange'
import { addDays } from '@/core/time/calendarMath'
import { useTodos } from '@/features/todos/useTodos'
import type { Todo } from '@/features/todos/todoTypes'
import { mondayOf } from '@/features/planning/week/weekDays'
import { todayInZone } from './useHomeRecords'

export function useHomeTodos() {
  const reader = useTodos()
  const todos = ref<Todo[]>([])
  let ticket = 0
  onAccountChange(() => {
    ticket++
    todos.value = []
  })

  async function load(): Promise<void> {
    const mine = ++ticket
    const monday = mondayOf(todayInZone())
    try {
      const list = await reader.fetchTodosRange(monday, addDays(monday, 6), undefined, { silent: true })
      if (mine === ticket) todos.value = list
    } catch {
      // Nothing to link until the next load; the editor still saves.
    }
  }

  function replace(list: readonly Todo[]): void {
    ticket++
    todos.value = [...list]
  }

  return { todos, load, replace }
}
