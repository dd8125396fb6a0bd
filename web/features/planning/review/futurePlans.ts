// The future view: one-time todos by day, recurring occurrences folded into one plan per series.
import { isRecurringAnyWay } from '@/features/todos/recurrence'
import type { Todo } from '@/features/todos/todoTypes'

export interface RecurringPlan {
  key: string
  todo: Todo
  nextDay: string
  count: number
}

const isOpen = (t: Todo) => t.status === 'pending' || t.status === 'in-progress'

export function splitFuture(todos: readonly Todo[]): { oneTime: Todo[]; plans: RecurringPlan[] } {
  const oneTime: Todo[] = []
  const plans = new Map<string, RecurringPlan>()
  for (const t of todos) {
    if (!isOpen(t)) continue
    if (!isRecurringAnyWay(t)) {
      oneTime.push(t)
      continue
    }
    const key = [t.id ?? t.title, t.repeatType ?? 'weekly', (t.repeatDays ?? []).join(',')].join('|')
    const day = t.taskDate ?? ''
    const plan = plans.get(key)
    if (!plan) plans.set(key, { key, todo: t, nextDay: day, count: 1 })
    else {
      plan.count++
      if (day < plan.nextDay) plan.nextDay = day
    }
  }
  const sorted = [...plans.values()].sort((a, b) => a.nextDay.localeCompare(b.nextDay) || a.todo.title.localeCompare(b.todo.title))
  return { oneTime, plans: sorted }
}
