// "更多待办统计": figures over the period's todos, computed on the device. Days are the user's zone.
import '../analyticsTexts'
import { appI18n } from '@/core/i18n/appI18n'
import { parseTimeValue } from '@/core/time/offsetRule'
import type { Todo } from '@/features/todos/todoTypes'
import { dateInZone } from '../analyticsPeriods'

const say = (key: string, values: Record<string, unknown> = {}) => appI18n.global.t(`analytics.todo.${key}`, values)

export interface TodoFigures {
  completed: number
  inProgress: number
  pending: number
  rate: number
  /** Estimate accuracy over comparable todos; 0 without any. */
  accuracy: number
  comparable: number
}

const isComparable = (t: Todo) => t.status === 'completed' && (t.estimatedTime ?? 0) > 0 && (t.actualTime ?? 0) > 0

export function todoFigures(todos: readonly Todo[]): TodoFigures {
  const live = todos.filter((t) => t.status !== 'cancelled')
  const count = (s: string) => live.filter((t) => t.status === s).length
  const [completed, inProgress, pending] = [count('completed'), count('in-progress'), count('pending')]
  const all = completed + inProgress + pending
  const comparable = live.filter(isComparable)
  const accuracy = comparable.length
    ? Math.round(comparable.reduce((s, t) => s + Math.max(0, 100 - (Math.abs(t.actualTime! - t.estimatedTime!) / t.estimatedTime!) * 100), 0) / comparable.length)
    : 0
  return { completed, inProgress, pending, rate: all ? Math.round((completed / all) * 100) : 0, accuracy, comparable: comparable.length }
}

const priority = (level: number, colour: string) => ({ get name() { return say(`priorities.p${level}`) }, colour })

export const PRIORITY_NAMES: Record<number, { readonly name: string; colour: string }> = {
  1: priority(1, '#dc3545'), 2: priority(2, '#fd7e14'), 3: priority(3, '#ffc107'), 4: priority(4, '#0d6efd'), 5: priority(5, '#6c757d'),
}

/** Todos per priority (a missing one counts as 3), largest first. */
export function priorityDistribution(todos: readonly Todo[]): { priority: number; count: number }[] {
  const counts = new Map<number, number>()
  for (const t of todos) {
    const p = PRIORITY_NAMES[t.priority ?? 3] ? (t.priority ?? 3) : 3
    counts.set(p, (counts.get(p) ?? 0) + 1)
  }
  return [...counts].map(([priority, count]) => ({ priority, count })).sort((a, b) => b.count - a.count || a.priority - b.priority)
}

/** Completed todos per day of `completedAt` in the user's zone, days in order. */
export function completionTrend(todos: readonly Todo[], zone: string): { date: string; count: number }[] {
  const days = new Map<string, number>()
  for (const t of todos) {
    if (t.status !== 'completed' || !t.completedAt) continue
    const ms = parseTimeValue(t.completedAt)
    if (!Number.isFinite(ms)) continue
    const day = dateInZone(ms, zone)
    days.set(day, (days.get(day) ?? 0) + 1)
  }
  return [...days].sort(([a], [b]) => a.localeCompare(b)).map(([date, count]) => ({ date, count }))
}

export function estimateBars(todos: readonly Todo[]): { title: string; fullTitle: string; estimate: number; actual: number }[] {
  return todos.filter(isComparable).slice(0, 10).map((t) => ({
    fullTitle: t.title,
    title: t.title.length > 15 ? `${t.title.slice(0, 15)}...` : t.title,
    estimate: t.estimatedTime!,
    actual: t.actualTime!,
  }))
}

export function tagStatistics(todos: readonly Todo[]): { tag: string; total: number; completed: number; rate: number }[] {
  const tags = new Map<string, { total: number; completed: number }>()
  for (const t of todos) {
    for (const tag of new Set(t.tags ?? [])) {
      const held = tags.get(tag) ?? { total: 0, completed: 0 }
      held.total++
      if (t.status === 'completed') held.completed++
      tags.set(tag, held)
    }
  }
  return [...tags].map(([tag, s]) => ({ tag, ...s, rate: Math.round((s.completed / s.total) * 100) })).sort((a, b) => b.total - a.total)
}

export interface Suggestion { title: string; text: string }

const advice = (key: string, values: Record<string, unknown> = {}): Suggestion => ({
  title: say(`advice.${key}.title`),
  text: say(`advice.${key}.text`, values),
})

/** "时间预估准确" shows when the accuracy is at least 80 over at least one comparable todo. */
export function todoSuggestions(todos: readonly Todo[], figures: TodoFigures): Suggestion[] {
  const list: Suggestion[] = []
  const count = figures.completed + figures.inProgress + figures.pending
  if (todos.some((t) => (t.priority === 1 || t.priority === 2) && (t.status === 'pending' || t.status === 'in-progress'))) {
    list.push(advice('highPriority'))
  }
  if (figures.rate < 50 && count > 3) list.push(advice('lowRate'))
  if (figures.rate >= 80 && count > 3) list.push(advice('highRate', { rate: figures.rate }))
  if (figures.comparable > 0 && figures.accuracy >= 80) list.push(advice('accurate', { accuracy: figures.accuracy }))
  if (figures.pending === 0 && figures.inProgress === 0 && figures.completed > 0) list.push(advice('allDone'))
  return list
}
