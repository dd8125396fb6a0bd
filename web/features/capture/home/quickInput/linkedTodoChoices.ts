// Which todos the quick input can link a record to.

export interface LinkableTodo {
  id: number
  title: string
  status: string
  completedAt?: string | null
}

/** Open todos, and those completed since midnight two days ago on the device's clock. */
export function linkedTodoChoices<T extends LinkableTodo>(todos: readonly T[], now: Date = new Date()): T[] {
  const since = new Date(now.getFullYear(), now.getMonth(), now.getDate() - 2).getTime()
  return todos.filter((t) => {
    if (t.status === 'pending' || t.status === 'in-progress') return true
    if (t.status !== 'completed' || !t.completedAt) return false
    const done = Date.parse(t.completedAt)
    return Number.isFinite(done) && done >= since
  })
}
