// The todos the timeline's record editor offers to link: the open ones and, with "显示最近3天已完成任务",
// those completed since the user's midnight three days ago.
import { addDays } from '@/core/time/calendarMath'
import { zoneLocalToIso } from '@/core/time/zoneConversion'
import type { Todo } from '@/features/todos/todoTypes'

export const RECENT_COMPLETED_DAYS = 3

/** The instant of 00:00 in the zone, three days before today. */
export function recentCompletedSince(today: string, zone: string): number {
  return Date.parse(zoneLocalToIso(`${addDays(today, -RECENT_COMPLETED_DAYS)}T00:00`, zone))
}

export function linkableTodos(todos: readonly Todo[], completed: readonly Todo[], showCompleted: boolean, since: number): Todo[] {
  const open = todos.filter((t) => t.status === 'pending' || t.status === 'in-progress')
  if (!showCompleted) return open
  const seen = new Set(open.map((t) => t.id))
  const recent = [...todos, ...completed].filter((t) => {
    if (t.status !== 'completed' || seen.has(t.id) || !t.completedAt) return false
    seen.add(t.id)
    return Date.parse(t.completedAt) >= since
  })
  return [...open, ...recent]
}
