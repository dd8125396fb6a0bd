// The four status columns of the board: the day's tree split by status, each in the list's priority order.
import '../todoTexts'
import { catalogueLabels } from '@/core/i18n/catalogueLabels'
import { sortRoots } from '../todoListOrder'
import { buildTodoTree } from '../todoTree'
import type { Todo } from '../todoTypes'
import type { KanbanStatus } from './kanbanDrop'

export interface KanbanColumn {
  status: KanbanStatus
  label: string
  todos: Todo[]
  /** Estimated hours; worked hours for completed todos; one decimal. */
  hours: string
}

export const KANBAN_COLUMNS: readonly KanbanStatus[] = ['pending', 'in-progress', 'completed', 'cancelled']
const COLUMN_NAMES = catalogueLabels('todo.status', KANBAN_COLUMNS)

function hoursOf(todos: readonly Todo[], status: KanbanStatus): string {
  const sum = todos.reduce((total, t) => total + (Number(status === 'completed' ? t.actualTime : t.estimatedTime) || 0), 0)
  return sum.toFixed(1)
}

/** Every todo of a list or of an already built tree, once. */
export function flattenTodos(todos: readonly Todo[]): Todo[] {
  const seen = new Map<number, Todo>()
  const walk = (list: readonly Todo[]) => {
    for (const todo of list) {
      if (!seen.has(todo.id)) seen.set(todo.id, todo)
      if (todo.children?.length) walk(todo.children)
    }
  }
  walk(todos)
  return [...seen.values()]
}

export function kanbanColumns(todos: readonly Todo[], showCancelled: boolean): KanbanColumn[] {
  const roots = buildTodoTree(flattenTodos(todos))
  return KANBAN_COLUMNS.filter((status) => status !== 'cancelled' || showCancelled).map((status) => {
    const list = sortRoots(roots.filter((t) => t.status === status), status, 'priority')
    return { status, label: COLUMN_NAMES[status], todos: list, hours: hoursOf(list, status) }
  })
}
