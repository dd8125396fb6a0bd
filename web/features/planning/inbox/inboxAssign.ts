// Giving inbox todos a day, one at a time per todo; a moved sub-task that leaves its parent without any
// inbox sub-task takes the parent along.
import type { Todo, TodoBody } from '@/features/todos/todoTypes'
import { assignmentBodies, type AssignKind } from './dayAssignment'

export interface AssignDeps {
  today: string
  zone: string
  /** The inbox as currently loaded. */
  inbox: () => readonly Todo[]
  update: (id: number, body: TodoBody) => Promise<unknown>
  reload: () => Promise<void>
  /** Called after each successful update of a todo. */
  moved: (id: number) => void
  /** False once the page went away or the user changed: the rest is skipped. */
  stillValid: () => boolean
}

export type AssignResult = 'done' | 'failed' | 'partial' | 'skipped'

export async function assignToDay(todo: Todo, kind: AssignKind, deps: AssignDeps): Promise<AssignResult> {
  let wrote = false
  const run = async (target: Todo) => {
    const { todo: body, child } = assignmentBodies(kind, deps.today, deps.zone)
    const children = deps.inbox().filter((t) => t.parentId === target.id)
    await deps.update(target.id, body)
    wrote = true
    deps.moved(target.id)
    for (const c of children) {
      if (!deps.stillValid()) return false
      await deps.update(c.id, child)
      deps.moved(c.id)
    }
    return true
  }
  try {
    if (!(await run(todo)) || !deps.stillValid()) return 'skipped'
    await deps.reload()
    if (!deps.stillValid()) return 'skipped'
    const parent = todo.parentId ? deps.inbox().find((t) => t.id === todo.parentId) : undefined
    if (parent && !deps.inbox().some((t) => t.parentId === parent.id)) {
      if (!(await run(parent)) || !deps.stillValid()) return 'skipped'
      await deps.reload()
    }
    return 'done'
  } catch {
    return wrote ? 'partial' : 'failed'
  }
}

/** Which failure the user is told about, as a key of the inbox's error texts; null when nothing failed. */
export function assignFailure(result: AssignResult): 'failed' | 'partial' | null {
  return result === 'failed' || result === 'partial' ? result : null
}
