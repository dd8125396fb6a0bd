// The inbox tree and its sort modes; every level is sorted the same way.
import { priorityRank } from '@/features/todos/quadrant'
import type { Todo } from '@/features/todos/todoTypes'

export type InboxSort = 'manual' | 'priority' | 'createdDesc' | 'createdAsc' | 'updatedDesc'

export const INBOX_SORTS: readonly InboxSort[] = ['manual', 'priority', 'createdDesc', 'createdAsc', 'updatedDesc']

const ms = (v: string | null | undefined) => (v ? Date.parse(v) || 0 : 0)
const created = (a: Todo, b: Todo) => ms(a.createdAt) - ms(b.createdAt)

const COMPARE: Record<InboxSort, (a: Todo, b: Todo) => number> = {
  manual: (a, b) => (a.sortOrder ?? 0) - (b.sortOrder ?? 0) || created(a, b),
  priority: (a, b) => priorityRank(a) - priorityRank(b) || created(a, b),
  createdDesc: (a, b) => created(b, a),
  createdAsc: created,
  updatedDesc: (a, b) => ms(b.updatedAt ?? b.createdAt) - ms(a.updatedAt ?? a.createdAt),
}

/** Roots with their visible children; a sub-task whose parent is not visible becomes a root. */
export function inboxTree(visible: readonly Todo[], sort: InboxSort): Todo[] {
  const ids = new Set(visible.map((t) => t.id))
  const compare = COMPARE[sort]
  const childrenOf = (id: number) => visible.filter((t) => t.parentId === id).sort(compare)
  return visible
    .filter((t) => !t.parentId || !ids.has(t.parentId))
    .sort(compare)
    .map((t) => ({ ...t, children: childrenOf(t.id) }))
}

export const readSort = (v: string | null): InboxSort => (INBOX_SORTS.includes(v as InboxSort) ? (v as InboxSort) : 'manual')
