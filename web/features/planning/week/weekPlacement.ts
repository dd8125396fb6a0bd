// Which todos the week board shows on which day.
import { getUserTimezone } from '@/core/time'
import { appI18n } from '@/core/i18n/appI18n'
import '../../todos/todoTexts'
import { isOccurrenceDone, isRecurringSeries } from '@/features/todos/recurrence'
import type { Todo, TodoStatus } from '@/features/todos/todoTypes'
import { plannedSpan, spanTouches } from '../plannedSpan'
import { mondayIndex } from './weekDays'

const GROUP_ORDER: readonly TodoStatus[] = ['in-progress', 'pending', 'completed']
const say = (key: string) => appI18n.global.t(`todo.${key}`)

/** Whether a series has an occurrence on the day: never before its own day nor after its end. */
export function recursOn(series: Todo, day: string): boolean {
  if (!series.taskDate || day < series.taskDate) return false
  if (series.repeatEndDate && day > series.repeatEndDate) return false
  const dayOfMonth = series.taskDate.slice(8, 10)
  if (series.repeatType === 'monthly') return day.slice(8, 10) === dayOfMonth
  if (series.repeatType === 'quarterly') return ['01', '04', '07', '10'].includes(day.slice(5, 7)) && day.slice(8, 10) === dayOfMonth
  const days = series.repeatDays ?? []
  return days.length === 0 || days.includes(mondayIndex(day) + 1)
}

function occurrenceOn(series: Todo, day: string): Todo {
  const status: TodoStatus = isOccurrenceDone(series, day)
    ? 'completed'
    : series.status === 'completed'
      ? 'pending'
      : series.status
  return { ...series, taskDate: day, viewDate: day, status }
}

/** The todos placed on each given day (occurrences dated to that day); cancelled ones left out. */
export function placeOnDays(todos: readonly Todo[], days: readonly string[], zone: string = getUserTimezone()): Map<string, Todo[]> {
  const placed = new Map<string, Todo[]>(days.map((d) => [d, []]))
  for (const todo of todos) {
    if (isRecurringSeries(todo)) {
      for (const day of days) if (recursOn(todo, day)) placed.get(day)!.push(occurrenceOn(todo, day))
      continue
    }
    if (!todo.taskDate) continue
    const span = plannedSpan(todo, zone)
    for (const day of days) {
      if (span ? spanTouches(span, day) : todo.taskDate === day) placed.get(day)!.push({ ...todo, viewDate: day })
    }
  }
  for (const [day, list] of placed) placed.set(day, list.filter((t) => t.status !== 'cancelled'))
  return placed
}

function openOrder(a: Todo, b: Todo): number {
  const rank = (t: Todo) => (t.priority === 1 ? 0 : t.priority === 2 ? 1 : 2)
  return (
    rank(a) - rank(b) ||
    (a.sortOrder ?? 0) - (b.sortOrder ?? 0) ||
    String(a.createdAt ?? '').localeCompare(String(b.createdAt ?? ''))
  )
}

export interface DayGroup {
  status: TodoStatus
  label: string
  todos: Todo[]
}

/** A day's cards by status; a parent of another card that day is left out (its sub-task shows it). */
export function dayGroups(dayTodos: readonly Todo[]): DayGroup[] {
  const parents = new Set(dayTodos.map((t) => t.parentId).filter((id): id is number => Boolean(id)))
  const shown = dayTodos.filter((t) => !parents.has(t.id))
  return GROUP_ORDER.map((status) => {
    const label = say(`status.${status}`)
    const todos = shown.filter((t) => t.status === status)
    todos.sort(
      status === 'completed'
        ? (a, b) => String(b.completedAt ?? '').localeCompare(String(a.completedAt ?? ''))
        : openOrder,
    )
    return { status, label, todos }
  }).filter((g) => g.todos.length > 0)
}

export function weekSummary(placed: ReadonlyMap<string, readonly Todo[]>): Array<{ label: string; value: string }> {
  const all = [...placed.values()].flat()
  const done = all.filter((t) => t.status === 'completed').length
  const hours = all.reduce((sum, t) => sum + (Number(t.estimatedTime) || 0), 0)
  return [
    { label: say('summary.figures.weekTasks'), value: String(all.length) },
    { label: say('summary.figures.completed'), value: String(done) },
    { label: say('summary.figures.estimated'), value: hours > 99 ? '—' : `${hours.toFixed(1)}h` },
    { label: say('summary.figures.rate'), value: `${all.length ? Math.round((done / all.length) * 100) : 0}%` },
  ]
}
