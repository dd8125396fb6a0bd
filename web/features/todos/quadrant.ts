// The urgent/important quadrant follows from two fields: `isImportant` and `priority` (1 = urgent).
import './todoTexts'
import { catalogueLabels } from '@/core/i18n/catalogueLabels'
import type { Todo } from './todoTypes'

export type QuadrantKey = 'urgent-important' | 'important-not-urgent' | 'urgent-not-important' | 'not-urgent-not-important'

export const QUADRANT_KEYS: readonly QuadrantKey[] = ['urgent-important', 'important-not-urgent', 'urgent-not-important', 'not-urgent-not-important']

export const QUADRANT_LABELS = catalogueLabels('todo.quadrants', QUADRANT_KEYS)

export interface PriorityFields {
  isImportant: boolean
  priority: number
}

type Prioritised = Pick<Todo, 'isImportant' | 'priority'>

export function quadrantOf(todo: Prioritised): QuadrantKey {
  if (todo.isImportant === true) return todo.priority === 1 ? 'urgent-important' : 'important-not-urgent'
  return todo.priority === 1 ? 'urgent-not-important' : 'not-urgent-not-important'
}

/** The two fields a quadrant choice writes; null clears the choice. */
export function quadrantFields(key: QuadrantKey | null): PriorityFields {
  switch (key) {
    case 'urgent-important':
      return { isImportant: true, priority: 1 }
    case 'important-not-urgent':
      return { isImportant: true, priority: 3 }
    case 'urgent-not-important':
      return { isImportant: false, priority: 1 }
    case 'not-urgent-not-important':
      return { isImportant: false, priority: 2 }
    default:
      return { isImportant: false, priority: 3 }
  }
}

/** Sort rank: urgent-important first, then important, then urgent; everything else last. */
export function priorityRank(todo: Prioritised): number {
  if (todo.isImportant === true) return todo.priority === 1 ? 1 : 2
  return todo.priority === 1 ? 3 : 999
}
