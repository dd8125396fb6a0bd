// What a planning list's rows ask of the view that hosts them. Rows nest to any depth, so the view
// provides these once instead of every level passing events up.
import type { InjectionKey } from 'vue'
import type { AssignKind } from '../inbox/dayAssignment'
import type { QuadrantKey } from '@/features/todos/quadrant'
import type { Todo, TodoStatus } from '@/features/todos/todoTypes'

export interface TaskListActions {
  today: () => string
  zone: () => string
  tagColor: (tag: string) => string
  richText: (text: string | undefined) => string
  busy: (todo: Todo) => boolean
  /** Flashed after a link named it. */
  flashed: (todo: Todo) => boolean
  select: (todo: Todo) => void
  toggleSelect: (todo: Todo) => void
  toggleDone: (todo: Todo, event: MouseEvent) => void
  setStatus: (todo: Todo, status: TodoStatus) => void
  setPriority: (todo: Todo, key: QuadrantKey | null) => void
  setCategory: (todo: Todo, categoryId: number | null) => void
  assign: (todo: Todo, kind: AssignKind) => void
  pickDay: (todo: Todo, anchor: HTMLElement) => void
  postpone: (todo: Todo, day: string) => void
  backToInbox: (todo: Todo) => void
  openSubtask: (todo: Todo | null) => void
  saveSubtask: (parent: Todo, title: string) => void
  reorderChildren: (parent: Todo, ids: number[]) => void
  remove: (todo: Todo) => void
}

export const TASK_LIST_ACTIONS: InjectionKey<TaskListActions> = Symbol('task-list-actions')
