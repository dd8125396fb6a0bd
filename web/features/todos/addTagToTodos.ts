// Adds one tag to several todos, one after another; a todo that would pass the tag limit is not sent.
import { MAX_TODO_TAGS, tagsOf, type Todo, type TodoBody } from './todoTypes'

export type UpdateTodo = (id: number, changes: TodoBody) => Promise<unknown>

export async function addTagToTodos(
  todos: readonly Pick<Todo, 'id' | 'tags' | 'tag'>[],
  tag: string,
  update: UpdateTodo,
): Promise<{ failed: number[]; succeeded: number[] }> {
  const failed: number[] = []
  const succeeded: number[] = []
  for (const todo of todos) {
    if (typeof todo.id !== 'number') continue
    const tags = [...new Set([...tagsOf(todo), tag])]
    if (tags.length > MAX_TODO_TAGS) {
      failed.push(todo.id)
      continue
    }
    try {
      await update(todo.id, { tags, tag: tags[0] })
      succeeded.push(todo.id)
    } catch {
      failed.push(todo.id)
    }
  }
  return { failed, succeeded }
}
