// Moving, merging and deleting a tag path across the user's records, todos, registry and colours.
import type { TimeRecord, User } from '../model'
import { parseTagPath } from '../records/tagPath'
import type { StoredTodo } from '../todos/todoRecord'

const under = (tag: string, path: string) => tag === path || tag.startsWith(`${path}/`)
const moved = (tag: string, from: string, to: string) => (under(tag, from) ? to + tag.slice(from.length) : tag)
const unique = (list: string[]) => [...new Set(list)]

function listOf(value: unknown): string[] {
  return Array.isArray(value) ? value.filter((t): t is string => typeof t === 'string') : []
}

export interface TagRewrite {
  updatedRecords: number
  updatedTodos: number
  updatedQuickButtons: number
  movedTagCount: number
}

export interface UserData {
  user: User
  records: TimeRecord[]
  todos: StoredTodo[]
}

/** Each changed record, todo and registry path; applied only when `apply` is true. */
function rewrite(data: UserData, change: (tag: string) => string | null, apply: boolean): TagRewrite {
  const mapList = (tags: string[]) => unique(tags.map(change).filter((t): t is string => t !== null))
  const same = (a: string[], b: string[]) => a.length === b.length && a.every((t, i) => t === b[i])
  let updatedRecords = 0
  for (const r of data.records) {
    const tags = mapList(r.tags)
    const paths = mapList(r.hierarchicalTags.map(t => t.full))
    if (same(tags, r.tags) && same(paths, r.hierarchicalTags.map(t => t.full))) continue
    updatedRecords++
    if (apply) {
      r.tags = tags
      r.hierarchicalTags = paths.map(parseTagPath).filter(t => t !== null)
    }
  }
  let updatedTodos = 0
  for (const t of data.todos) {
    const tags = mapList(t.tags)
    if (same(tags, t.tags)) continue
    updatedTodos++
    if (apply) {
      t.tags = tags
      t.tag = tags[0] ?? null
    }
  }
  const registry = listOf(data.user.settings.customTags)
  const nextRegistry = mapList(registry)
  const movedTagCount = registry.filter(p => change(p) !== p).length
  if (apply) {
    data.user.settings = {
      ...data.user.settings,
      customTags: nextRegistry,
      archivedTags: mapList(listOf(data.user.settings.archivedTags)),
    }
    const colours: Record<string, string> = {}
    for (const [path, colour] of Object.entries(data.user.tagColors)) {
      const to = change(path)
      // A merge keeps the target's own colour.
      if (to !== null && (to === path || !(to in data.user.tagColors))) colours[to] = colour
    }
    data.user.tagColors = colours
  }
  return { updatedRecords, updatedTodos, updatedQuickButtons: 0, movedTagCount }
}

export function moveTag(data: UserData, oldPath: string, newPath: string, apply: boolean): TagRewrite {
  return rewrite(data, tag => moved(tag, oldPath, newPath), apply)
}

export function deleteTag(data: UserData, path: string): TagRewrite {
  return rewrite(data, tag => (under(tag, path) ? null : tag), true)
}

/** A path as the registry keeps it: trimmed levels, at most three, or null. */
export function cleanPath(value: unknown): string | null {
  if (typeof value !== 'string') return null
  const levels = value.split('/').map(l => l.trim()).filter(Boolean)
  if (levels.length === 0 || levels.length > 3 || levels.some(l => l.length > 50)) return null
  return levels.join('/')
}
