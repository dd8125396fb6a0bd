// Sub-tasks are one level deep: the tree of a list and the fields a new sub-task inherits.
import { tagsOf, type Todo, type TodoBody } from './todoTypes'

const bySortOrder = (a: Todo, b: Todo) => (a.sortOrder ?? 0) - (b.sortOrder ?? 0)

function stableSort(list: Todo[]): Todo[] {
  return list
    .map((todo, index) => ({ todo, index }))
    .sort((a, b) => bySortOrder(a.todo, b.todo) || a.index - b.index)
    .map(({ todo }) => todo)
}

/** A todo whose parent is in the list goes under it; others are roots; every level by `sortOrder`. */
export function buildTodoTree(todos: readonly Todo[]): Todo[] {
  const ids = new Set(todos.map((t) => t.id))
  const children = new Map<number, Todo[]>()
  for (const todo of todos) {
    if (todo.parentId && ids.has(todo.parentId) && todo.parentId !== todo.id) {
      const list = children.get(todo.parentId) ?? []
      list.push(todo)
      children.set(todo.parentId, list)
    }
  }
  const attach = (todo: Todo): Todo => ({ ...todo, children: stableSort(children.get(todo.id) ?? []).map(attach) })
  return stableSort(todos.filter((t) => !(t.parentId && ids.has(t.parentId) && t.parentId !== t.id))).map(attach)
}

/** Position after the last sibling (0 for the first). */
export function nextSortOrder(siblings: readonly Pick<Todo, 'sortOrder'>[]): number {
  if (siblings.length === 0) return 0
  return Math.max(...siblings.map((s) => s.sortOrder ?? 0)) + 1
}

/** The body of a new sub-task under `parent`. */
export function subtaskBody(parent: Todo, title: string, taskDate: string | null = parent.taskDate ?? null): TodoBody {
  const tags = tagsOf(parent)
  return {
    title,
    parentId: parent.id,
    level: (parent.level ?? 0) + 1,
    taskDate,
    status: 'pending',
    tags,
    tag: tags[0] ?? '',
    plannedStartTime: '',
    plannedEndTime: '',
  }
}
