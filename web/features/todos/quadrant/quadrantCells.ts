// The four cells of the urgent/important grid: the day's open todos, sub-tasks too, by quadrant.
import { QUADRANT_KEYS, quadrantOf, type QuadrantKey } from '../quadrant'
import { sortRoots } from '../todoListOrder'
import type { Todo } from '../todoTypes'
import { flattenTodos } from '../kanban/kanbanColumns'

export const QUADRANT_CELL_TEXT: Record<QuadrantKey, { title: string; hint: string }> = {
  'urgent-important': { title: '重要紧急', hint: '立即执行' },
  'important-not-urgent': { title: '重要不紧急', hint: '计划安排' },
  'urgent-not-important': { title: '紧急不重要', hint: '委托他人' },
  'not-urgent-not-important': { title: '不重要不紧急', hint: '考虑删除' },
}

export interface QuadrantCell {
  key: QuadrantKey
  todos: Todo[]
}

export function quadrantCells(todos: readonly Todo[]): QuadrantCell[] {
  const open = flattenTodos(todos).filter((t) => t.status === 'pending' || t.status === 'in-progress')
  return QUADRANT_KEYS.map((key) => ({ key, todos: sortRoots(open.filter((t) => quadrantOf(t) === key), 'pending', 'priority') }))
}
