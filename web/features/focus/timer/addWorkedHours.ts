// Adds a session's hours to its todo and rates them against the estimate.
import { useTodos } from '@/features/todos/useTodos'
import type { TodoBody } from '@/features/todos/todoTypes'
import { workedHours } from './focusRecord'
import type { FocusTarget } from './focusTypes'

/** Answers the efficiency text ("" without an estimate); a target without a todo id changes nothing. */
export async function addWorkedHours(target: FocusTarget | null | undefined, hours: number): Promise<string> {
  if (!target || typeof target.id !== 'number') return ''
  const next = workedHours(target.actualTime, target.estimatedTime, hours)
  const changes: TodoBody = { actualTime: next.actualTime }
  if (next.efficiencyText) changes.efficiencyText = next.efficiencyText
  await useTodos().updateTodo(target.id, changes, { silent: true })
  target.actualTime = next.actualTime
  return next.efficiencyText
}
