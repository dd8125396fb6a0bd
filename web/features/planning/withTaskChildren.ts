// The todo a planning view opens in the drawer: dated to the clicked day, with its sub-tasks.
import type { Todo } from '@/features/todos/todoTypes'

export function withTaskChildren(todo: Todo, day: string, loaded: readonly Todo[]): Todo {
  const byId = new Map<number, Todo>()
  for (const child of todo.children ?? []) byId.set(child.id, child)
  for (const t of loaded) {
    if (t.parentId !== todo.id) continue
    const known = byId.get(t.id)
    // A sub-task dated to the clicked day wins over other copies of it.
    if (!known || (t.taskDate === day && known.taskDate !== day)) byId.set(t.id, t)
  }
  return { ...todo, viewDate: day, children: [...byId.values()] }
}
