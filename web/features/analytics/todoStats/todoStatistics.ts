// "更多待办统计": figures over the period's todos, computed on the device. Days are the user's zone.
import { parseTimeValue } from '@/core/time/offsetRule'
import type { Todo } from '@/features/todos/todoTypes'
import { dateInZone } from '../analyticsPeriods'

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

export const PRIORITY_NAMES: Record<number, { name: string; colour: string }> = {
  1: { name: '最高优先级', colour: '#dc3545' }, 2: { name: '高优先级', colour: '#fd7e14' }, 3: { name: '中优先级', colour: '#ffc107' },
  4: { name: '低优先级', colour: '#0d6efd' }, 5: { name: '最低优先级', colour: '#6c757d' },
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

/** "时间预估准确" shows when the accuracy is at least 80 over at least one comparable todo. */
export function todoSuggestions(todos: readonly Todo[], figures: TodoFigures): Suggestion[] {
  const list: Suggestion[] = []
  const count = figures.completed + figures.inProgress + figures.pending
  if (todos.some((t) => (t.priority === 1 || t.priority === 2) && (t.status === 'pending' || t.status === 'in-progress'))) {
    list.push({ title: '关注高优先级任务', text: '有较多高优先级任务待处理，建议优先完成' })
  }
  if (figures.rate < 50 && count > 3) list.push({ title: '提升完成率', text: '当前完成率较低，建议合理规划任务量' })
  if (figures.rate >= 80 && count > 3) list.push({ title: '完成率优秀', text: `本期任务完成率${figures.rate}%，继续保持！` })
  if (figures.comparable > 0 && figures.accuracy >= 80) list.push({ title: '时间预估准确', text: `时间预估准确度${figures.accuracy}%，计划很靠谱` })
  if (figures.pending === 0 && figures.inProgress === 0 && figures.completed > 0) list.push({ title: '全部完成', text: '所有任务均已完成，太棒了！' })
  return list
}
