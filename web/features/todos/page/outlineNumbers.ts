// Outline numbers of a displayed tree: roots 1, 2, …; sub-tasks 1.1, 1.2, ….
import type { Todo } from '../todoTypes'

export function outlineNumbers(roots: readonly Todo[]): Map<number, string> {
  const map = new Map<number, string>()
  const walk = (list: readonly Todo[], prefix: string) =>
    list.forEach((todo, i) => {
      const number = prefix ? `${prefix}.${i + 1}` : String(i + 1)
      if (typeof todo.id === 'number') map.set(todo.id, number)
      walk(todo.children ?? [], number)
    })
  walk(roots, '')
  return map
}

/** Whether list numbering is on (`todo_show_list_numbers`); off when absent or unreadable. */
export function readListNumbers(): boolean {
  try {
    return localStorage.getItem('todo_show_list_numbers') === 'true'
  } catch {
    return false
  }
}
