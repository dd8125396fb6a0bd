// Inbox tabs, summary and visible todos. A group is a top-level todo with its sub-tasks in the inbox.
import { tagsOf, type Todo } from '@/features/todos/todoTypes'

export const ALL_TAB = '全部'
export const UNTAGGED_TAB = '默认'
export const DONE_TAB = '已完成'

const isOpen = (t: Todo) => t.status !== 'completed' && t.status !== 'cancelled'

/** The tag a todo is grouped by: its `tag`, else its first tag. */
export function primaryTag(todo: Todo): string {
  return todo.tag || tagsOf(todo)[0] || ''
}

export const firstLevel = (tag: string) => tag.split('/')[0] ?? ''

/** Open inbox todos grouped by top-level todo; a sub-task joins its parent when that is open here. */
export function openGroups(inbox: readonly Todo[]): Todo[][] {
  const open = inbox.filter(isOpen)
  const roots = new Map<number, Todo[]>()
  for (const t of open) if (!t.parentId || !open.some((p) => p.id === t.parentId)) roots.set(t.id, [t])
  for (const t of open) if (t.parentId && roots.has(t.parentId) && !roots.has(t.id)) roots.get(t.parentId)!.push(t)
  return [...roots.values()]
}

const groupLevels = (group: readonly Todo[]) => new Set(group.map(primaryTag).filter(Boolean).map(firstLevel))

export interface InboxTab {
  key: string
  count: number
}

export function inboxTabs(inbox: readonly Todo[]): InboxTab[] {
  const groups = openGroups(inbox)
  const levels = new Map<string, number>()
  for (const g of groups) for (const level of groupLevels(g)) levels.set(level, (levels.get(level) ?? 0) + 1)
  const untagged = groups.filter((g) => groupLevels(g).size === 0).length
  const done = inbox.filter((t) => t.status === 'completed').length
  return [
    { key: ALL_TAB, count: groups.length },
    ...[...levels].map(([key, count]) => ({ key, count })),
    ...(untagged ? [{ key: UNTAGGED_TAB, count: untagged }] : []),
    ...(done ? [{ key: DONE_TAB, count: done }] : []),
  ]
}

export function inboxSummary(inbox: readonly Todo[]): Array<{ key: 'open' | 'tagged' | 'untagged' | 'done'; value: string }> {
  const groups = openGroups(inbox)
  const tagged = groups.filter((g) => groupLevels(g).size > 0).length
  return [
    { key: 'open', value: String(groups.length) },
    { key: 'tagged', value: String(tagged) },
    { key: 'untagged', value: String(groups.length - tagged) },
    { key: 'done', value: String(inbox.filter((t) => t.status === 'completed').length) },
  ]
}

/** The todos a tab shows: completed ones for "已完成", else open groups with their completed sub-tasks. */
export function visibleTodos(inbox: readonly Todo[], tab: string): Todo[] {
  if (tab === DONE_TAB) return inbox.filter((t) => t.status === 'completed')
  const groups = openGroups(inbox).filter((g) =>
    tab === ALL_TAB ? true : tab === UNTAGGED_TAB ? groupLevels(g).size === 0 : groupLevels(g).has(tab),
  )
  const roots = new Set(groups.map((g) => g[0]!.id))
  const doneChildren = inbox.filter((t) => t.status === 'completed' && t.parentId && roots.has(t.parentId))
  return [...groups.flat(), ...doneChildren]
}
