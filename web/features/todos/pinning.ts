// Pinned todos lead their list; only open top-level todos can be pinned.
import type { Todo } from './todoTypes'

export function isPinnable(todo: Pick<Todo, 'parentId' | 'status'>): boolean {
  return !todo.parentId && todo.status !== 'completed' && todo.status !== 'cancelled'
}

const pinnedLead = (todo: Todo) => todo.isPinned === true && isPinnable(todo)

/** Stable order: pinned pinnable todos first, then by `compare`, then by input position. */
export function pinnedFirst(todos: readonly Todo[], compare: (a: Todo, b: Todo) => number = () => 0): Todo[] {
  return todos
    .map((todo, index) => ({ todo, index }))
    .sort((a, b) => {
      const pin = Number(pinnedLead(b.todo)) - Number(pinnedLead(a.todo))
      return pin || compare(a.todo, b.todo) || a.index - b.index
    })
    .map(({ todo }) => todo)
}
