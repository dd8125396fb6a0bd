// The four cells of the urgent/important grid: the day's open todos, sub-tasks too, by quadrant.
import '../todoTexts'
import { appI18n } from '@/core/i18n/appI18n'
import { QUADRANT_KEYS, quadrantOf, type QuadrantKey } from '../quadrant'
import { sortRoots } from '../todoListOrder'
import type { Todo } from '../todoTypes'
import { flattenTodos } from '../kanban/kanbanColumns'

/** A cell's title (the quadrant's name) and its advice, in the current locale. */
export const quadrantCellText = (key: QuadrantKey): { title: string; hint: string } => ({
  title: appI18n.global.t(`todo.quadrants.${key}`),
  hint: appI18n.global.t(`todo.quadrantView.advice.${key}`),
})

export interface QuadrantCell {
  key: QuadrantKey
  todos: Todo[]
}

export function quadrantCells(todos: readonly Todo[]): QuadrantCell[] {
  const open = flattenTodos(todos).filter((t) => t.status === 'pending' || t.status === 'in-progress')
  return QUADRANT_KEYS.map((key) => ({ key, todos: sortRoots(open.filter((t) => quadrantOf(t) === key), 'pending', 'priority') }))
}
