// The list view's groups and orders.
import { pinnedFirst } from './pinning'
import { priorityRank } from './quadrant'
import type { Todo, TodoStatus } from './todoTypes'

export type SortMode = 'manual' | 'priority' | 'createdDesc' | 'createdAsc' | 'updatedDesc'

export const SORT_MODES: ReadonlyArray<{ value: SortMode; label: string }> = [
  { value: 'manual', label: '手动排序' },
  { value: 'priority', label: '按优先级' },
  { value: 'createdDesc', label: '最新创建' },
  { value: 'createdAsc', label: '最旧创建' },
  { value: 'updatedDesc', label: '最近更新' },
]

export const GROUP_ORDER: ReadonlyArray<{ status: TodoStatus; label: string }> = [
  { status: 'in-progress', label: '进行中' },
  { status: 'pending', label: '未开始' },
  { status: 'completed', label: '已完成' },
  { status: 'cancelled', label: '已取消' },
]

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
  label: string
  todos: Todo[]
}

/** Roots split by status in display order, each sorted; empty groups left out. */
export function statusGroups(roots: readonly Todo[], mode: SortMode, showCancelled: boolean): StatusGroup[] {
  return GROUP_ORDER.filter((g) => g.status !== 'cancelled' || showCancelled)
    .map((g) => ({ ...g, todos: sortRoots(roots.filter((t) => t.status === g.status), g.status, mode) }))
    .filter((g) => g.todos.length > 0)
}
