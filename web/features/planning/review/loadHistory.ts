// Day-by-day loads of the history view, each day's answer read on its own.
import type { Todo } from '@/features/todos/todoTypes'
import { historyKey } from './historyDays'

/** Merges the days that answered into `into` (later ones replace); null when every day failed. */
export async function loadHistoryDays(
  days: readonly string[],
  fetchDay: (day: string) => Promise<Todo[]>,
  into: ReadonlyMap<string, Todo> = new Map(),
): Promise<Map<string, Todo> | null> {
  const answers = await Promise.allSettled(days.map((d) => fetchDay(d)))
  if (answers.length > 0 && answers.every((a) => a.status === 'rejected')) return null
  const merged = new Map(into)
  for (const a of answers) if (a.status === 'fulfilled') for (const t of a.value) merged.set(historyKey(t), t)
  return merged
}
