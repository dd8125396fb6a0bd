// The list view's groups and orders.
import { pinnedFirst } from './pinning'
import { priorityRank } from './quadrant'
import type { Todo, TodoStatus } from './todoTypes'

export type SortMode = 'manual' | 'priority' | 'createdDesc' | 'createdAsc' | 'updatedDesc'

/** The sort choices in menu order (named in the todo catalogue under sort). */
export const SORT_MODES: readonly SortMode[] = ['manual', 'priority', 'createdDesc', 'createdAsc', 'updatedDesc']

/** The list's status groups in display order (headed by the todo catalogue's status names). */
export const GROUP_ORDER: readonly TodoStatus[] = ['in-progress', 'pending', 'completed', 'cancelled']

const time = (value: string | null | undefined) => {
  const ms = value ? Date.parse(value) : NaN
  return Number.isNaN(ms) ? null : ms
}

/** Newest first; todos without the time go last. */
function newestBy(key: 'completedAt' | 'updatedAt' | 'createdAt') {
  return (a: Todo, b: Todo) => {
    const [x, y] = [time(a[key]), time(b[key])]
    if (x === null || y === null) return x === null ? (y === null ? 0 : 1) : -1
    return y - x
  }
}

const oldestCreated = (a: Todo, b: Todo) => (time(a.createdAt) ?? 0) - (time(b.createdAt) ?? 0)
const bySortOrder = (a: Todo, b: Todo) => (a.sortOrder ?? 0) - (b.sortOrder ?? 0)

/** Open todos by rank, then position, then creation; shared with the kanban columns. */
export const byPriority = (a: Todo, b: Todo) => priorityRank(a) - priorityRank(b) || bySortOrder(a, b) || oldestCreated(a, b)

export function sortRoots(roots: readonly Todo[], status: TodoStatus, mode: SortMode): Todo[] {
  switch (mode) {
    case 'manual':
      return pinnedFirst(roots, bySortOrder)
    case 'createdDesc':
      return pinnedFirst(roots, newestBy('createdAt'))
    case 'createdAsc':
      return pinnedFirst(roots, oldestCreated)
    case 'updatedDesc':
      return pinnedFirst(roots, newestBy('updatedAt'))
    default:
      if (status === 'completed') return pinnedFirst(roots, newestBy('completedAt'))
      if (status === 'cancelled') return pinnedFirst(roots, newestBy('updatedAt'))
      return pinnedFirst(roots, byPriority)
  }
}

export interface StatusGroup {
  status: TodoStatus
  todos: Todo[]
}

/** Roots split by status in display order, each sorted; empty groups left out. */
export function statusGroups(roots: readonly Todo[], mode: SortMode, showCancelled: boolean): StatusGroup[] {
  return GROUP_ORDER.filter((status) => status !== 'cancelled' || showCancelled)
    .map((status) => ({ status, todos: sortRoots(roots.filter((t) => t.status === status), status, mode) }))
    .filter((g) => g.todos.length > 0)
}
