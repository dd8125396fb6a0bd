import type { Todo } from '@/features/todos/todoTypes'

export const TODAY_TODOS_SHOWN = 6

/** The day's own todos for the panel: top-level, not cancelled, at most six. */
export function todayTodosOf(todos: readonly Todo[], day: string): Todo[] {
  return todos.filter((t) => t.taskDate === day && !t.parentId && t.status !== 'cancelled').slice(0, TODAY_TODOS_SHOWN)
}
