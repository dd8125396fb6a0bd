// The todos the schedule's side list offers for a time slot.
import { getUserTimezone } from '@/core/time'
import type { Todo } from '@/features/todos/todoTypes'
import { plannedSpan } from '../plannedSpan'
import type { ScheduleItem } from './scheduleItems'

export type CandidateSource = 'day' | 'all' | 'inbox'

export interface CandidateOptions {
  source: CandidateSource
  day: string
  subtasksOnly: boolean
  search: string
}

export interface Candidate {
  todo: Todo
  subtasks: number
  openSubtasks: number
  matchedSubtask?: string
}

const isOpen = (t: Todo) => t.status === 'pending' || t.status === 'in-progress'

export function scheduleCandidates(
  all: readonly Todo[],
  items: readonly ScheduleItem[],
  options: CandidateOptions,
  zone: string = getUserTimezone(),
): Candidate[] {
  const open = all.filter(isOpen)
  const onDay = (t: Todo) =>
    t.taskDate === options.day ||
    items.some((i) => {
      if (i.todo.id !== t.id) return false
      const span = plannedSpan(i, zone)
      return span !== null && span.first <= options.day && options.day <= span.last
    })
  const fromSource = (t: Todo) =>
    options.source === 'all' ? true : options.source === 'inbox' ? !t.taskDate && !t.parentId : onDay(t)
  const subtasksOnly = options.subtasksOnly && options.source !== 'inbox'
  const childrenOf = (t: Todo) => open.filter((c) => c.parentId === t.id && (options.source !== 'day' || onDay(c)))
  const needle = options.search.trim().toLowerCase()
  const out: Candidate[] = []
  for (const t of open) {
    if (subtasksOnly ? !t.parentId : Boolean(t.parentId)) continue
    const kids = childrenOf(t)
    if (!fromSource(t) && !(options.source === 'day' && !t.parentId && kids.length > 0)) continue
    let matchedSubtask: string | undefined
    if (needle && !t.title.toLowerCase().includes(needle)) {
      matchedSubtask = subtasksOnly ? undefined : kids.find((c) => c.title.toLowerCase().includes(needle))?.title
      if (!matchedSubtask) continue
    }
    const allKids = all.filter((c) => c.parentId === t.id)
    out.push({ todo: t, subtasks: allKids.length, openSubtasks: allKids.filter(isOpen).length, matchedSubtask })
  }
  return out
}
