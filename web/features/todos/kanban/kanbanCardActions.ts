// The actions a kanban card or quadrant row hands to the todo page, named as the list rows name them.
import type { QuadrantKey } from '../quadrant'
import type { Todo } from '../todoTypes'

export type TodoCardAction =
  | 'complete'
  | 'toggle'
  | 'open'
  | 'pin'
  | 'focus'
  | 'date'
  | 'subtask'
  | 'tags'
  | 'stop'
  | 'inbox'
  | 'records'
  | 'delete'

export interface PostponeChoice {
  label: string
  day: string
}

export interface TodoCardEvents {
  action: [action: TodoCardAction, todo: Todo, event?: MouseEvent]
  priority: [todo: Todo, key: QuadrantKey | null]
  postpone: [todo: Todo, day: string | null]
}
