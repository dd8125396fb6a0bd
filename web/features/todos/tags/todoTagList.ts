// A todo's tags: `tags` when it has any, else the legacy single `tag`.

export interface TaggedTodo {
  tags?: readonly unknown[] | null
  tag?: string | null
}

export function todoTagList(todo: TaggedTodo | null | undefined): string[] {
  const tags = (todo?.tags ?? []).filter((t): t is string => typeof t === 'string' && t !== '')
  if (tags.length > 0) return tags
  return todo?.tag ? [todo.tag] : []
}
