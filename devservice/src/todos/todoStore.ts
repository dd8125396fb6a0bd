// The user's todos: lookups, day lists with recurring occurrences expanded, moves to another day.
import type { State } from '../state'
import { datesBetween, movePlanned, occurrence, occursOn } from './recurrence'
import { type StoredTodo, todoWire } from './todoRecord'

export const isOpen = (t: StoredTodo) => t.status === 'pending' || t.status === 'in-progress'

export function todosOf(state: State, userId: number): StoredTodo[] {
  return [...state.todos.values()].filter(t => t.userId === userId)
}

export function ownedTodo(state: State, userId: number, id: string | number): StoredTodo | undefined {
  const todo = /^\d+$/.test(String(id)) ? state.todos.get(Number(id)) : undefined
  return todo?.userId === userId ? todo : undefined
}

/** What a day list shows on each date of a range: dated todos and the occurrences of series. */
export function todosInRange(state: State, userId: number, from: string, to: string): Record<string, unknown>[] {
  const out: Record<string, unknown>[] = []
  const dates = datesBetween(from, to)
  for (const todo of todosOf(state, userId)) {
    if (todo.series) {
      for (const date of dates) if (occursOn(todo, date)) out.push(occurrence(todo, date, todoWire(todo)))
    } else if (todo.taskDate && todo.taskDate >= from && todo.taskDate <= to) {
      out.push(todoWire(todo))
    }
  }
  return out.sort(byDayThenOrder)
}

function byDayThenOrder(a: Record<string, unknown>, b: Record<string, unknown>): number {
  return String(a.taskDate).localeCompare(String(b.taskDate)) || (a.sortOrder as number) - (b.sortOrder as number) || (a.id as number) - (b.id as number)
}

/** Moves a todo to a date, its planned times with it; returns how many todos moved. */
export function moveTodo(state: State, todo: StoredTodo, date: string, includeChildren: boolean): number {
  const now = state.nowIso()
  const move = (t: StoredTodo) => {
    const from = t.taskDate ?? (t.plannedStartTime ? t.plannedStartTime.slice(0, 10) : date)
    Object.assign(t, {
      taskDate: date,
      plannedStartTime: movePlanned(t.plannedStartTime, from, date),
      plannedEndTime: movePlanned(t.plannedEndTime, from, date),
      updatedAt: now,
    })
  }
  move(todo)
  let count = 1
  if (includeChildren) {
    for (const child of todosOf(state, todo.userId)) {
      if (child.parentId === todo.id && child.status !== 'completed') {
        move(child)
        count++
      }
    }
  }
  return count
}
