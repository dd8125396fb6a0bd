// The blocks drawn on the schedule grid: each todo's own planned time, recurring occurrences of the shown
// days, and the extra schedule blocks of dated todos.
import { getUserTimezone, isoToZoneLocal, shiftKeepingDuration } from '@/core/time'
import { isRecurringAnyWay, isRecurringSeries } from '@/features/todos/recurrence'
import { toServiceClock } from '@/features/todos/serviceClock'
import { PRIMARY_BLOCK, type ScheduleBlock, type Todo } from '@/features/todos/todoTypes'
import { plannedSpan } from '../plannedSpan'

export interface ScheduleItem {
  todo: Todo
  blockId: number | typeof PRIMARY_BLOCK
  plannedStartTime: string
  plannedEndTime: string
  /** Set for recurring occurrences: the day the item belongs to. */
  viewDate?: string
}

const isOpen = (t: Todo) => t.status === 'pending' || t.status === 'in-progress'

function movedTo(day: string, start: string, end: string, zone: string): { start: string; end: string } | null {
  const wallStart = isoToZoneLocal(start, zone)
  const wallEnd = isoToZoneLocal(end, zone)
  if (!wallStart || !wallEnd) return null
  const moved = shiftKeepingDuration(wallStart, wallEnd, `${day}${wallStart.slice(10)}`, zone)
  return { start: toServiceClock(moved.start, zone), end: toServiceClock(moved.end, zone) }
}

export function scheduleItems(
  all: readonly Todo[],
  dayAnswers: ReadonlyMap<string, readonly Todo[]>,
  blocks: readonly ScheduleBlock[],
  zone: string = getUserTimezone(),
): ScheduleItem[] {
  const items: ScheduleItem[] = []
  const dated = new Map<number, Todo>()
  for (const todo of all) {
    if (!todo.taskDate || isRecurringAnyWay(todo)) continue
    dated.set(todo.id, todo)
    if (todo.plannedStartTime && todo.plannedEndTime)
      items.push({ todo, blockId: PRIMARY_BLOCK, plannedStartTime: todo.plannedStartTime, plannedEndTime: todo.plannedEndTime })
  }
  for (const [day, answer] of dayAnswers) {
    for (const todo of answer) {
      if (!isRecurringSeries(todo) && !todo._isRecurringInstance) continue
      if (!todo.plannedStartTime || !todo.plannedEndTime) continue
      const moved = movedTo(day, todo.plannedStartTime, todo.plannedEndTime, zone)
      if (moved) items.push({ todo: { ...todo, viewDate: day }, blockId: PRIMARY_BLOCK, plannedStartTime: moved.start, plannedEndTime: moved.end, viewDate: day })
    }
  }
  for (const block of blocks) {
    const todo = dated.get(block.todoId)
    if (todo) items.push({ todo, blockId: block.id, plannedStartTime: block.startTime, plannedEndTime: block.endTime })
  }
  return items
}

/** Items whose span touches the day (a span ending at 00:00 belongs to the day before). */
export function itemsOnDay(items: readonly ScheduleItem[], day: string, zone: string = getUserTimezone()): ScheduleItem[] {
  return items.filter((i) => {
    const span = plannedSpan(i, zone)
    return span !== null && span.first <= day && day <= span.last
  })
}

/** Whether the grid lets the pointer move or resize this item. */
export function isDraggable(item: ScheduleItem, zone: string = getUserTimezone()): boolean {
  if (!isOpen(item.todo) || isRecurringAnyWay(item.todo)) return false
  const span = plannedSpan(item, zone)
  return span !== null && span.first === span.last
}

export interface ClearPair {
  todoId: number
  blockId: number | typeof PRIMARY_BLOCK
}

/** The blocks "清空当天安排" removes: open one-day blocks of plain todos, on today or later. */
export function dayScheduleBlocks(items: readonly ScheduleItem[], day: string, today: string, zone: string = getUserTimezone()): ClearPair[] {
  if (day < today) return []
  const seen = new Set<string>()
  const out: ClearPair[] = []
  for (const item of items) {
    const id = item.todo.id
    if (!Number.isInteger(id) || id <= 0 || !isOpen(item.todo) || isRecurringAnyWay(item.todo)) continue
    const span = plannedSpan(item, zone)
    if (!span || span.first !== day || span.last !== day) continue
    const key = `${id}:${item.blockId}`
    if (seen.has(key)) continue
    seen.add(key)
    out.push({ todoId: id, blockId: item.blockId })
  }
  return out
}

export interface ClearResult {
  cleared: number
  remaining: number
  failed: boolean
}

/** Removes the pairs one by one; stops at the first failure or as soon as `stillValid` says no. */
export async function clearScheduleBlocks(
  pairs: readonly ClearPair[],
  remove: (todoId: number, blockId: ClearPair['blockId']) => Promise<unknown>,
  stillValid: () => boolean,
): Promise<ClearResult> {
  let cleared = 0
  for (const pair of pairs) {
    if (!stillValid()) break
    try {
      await remove(pair.todoId, pair.blockId)
    } catch {
      return { cleared, remaining: pairs.length - cleared, failed: true }
    }
    cleared++
  }
  return { cleared, remaining: pairs.length - cleared, failed: false }
}

