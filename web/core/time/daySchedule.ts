import { isoToZoneLocal } from './zoneConversion'
import type { PlannedTimes } from './scheduleSlots'
import { MINUTE_MS, parseDate, parseWall } from './wallClock'

export interface ScheduledTodo extends PlannedTimes {
  id?: number | null
}

export interface DayScheduleItem<T> {
  task: T
  /** Minutes from the day's wall midnight, clipped to 0..1440. */
  start: number
  end: number
  lane: number
  lanes: number
}

function minuteOfDay(time: PlannedTimes['plannedStartTime'], dayStart: number, zone: string): number {
  return (parseWall(isoToZoneLocal(time, zone)) - dayStart) / MINUTE_MS
}

/** Side-by-side lanes for the day's planned todos: overlapping todos share a cluster and split its width. */
export function layoutDaySchedule<T extends ScheduledTodo>(
  todos: readonly T[],
  day: string,
  zone: string,
): DayScheduleItem<T>[] {
  const dayStart = parseDate(day)
  const items: DayScheduleItem<T>[] = []
  for (const task of todos) {
    if (!task.plannedStartTime || !task.plannedEndTime) continue
    const start = minuteOfDay(task.plannedStartTime, dayStart, zone)
    const end = minuteOfDay(task.plannedEndTime, dayStart, zone)
    // NaN (an unreadable time) fails every comparison below and is skipped with the rest.
    if (!(end > start) || !(end > 0) || !(start < 1440)) continue
    items.push({ task, start: Math.max(0, start), end: Math.min(1440, end), lane: 0, lanes: 1 })
  }
  items.sort((a, b) => a.start - b.start || b.end - a.end || (a.task.id ?? 0) - (b.task.id ?? 0))

  let laneEnds: number[] = []
  let cluster: DayScheduleItem<T>[] = []
  let clusterEnd = -1
  const close = () => {
    for (const item of cluster) item.lanes = laneEnds.length
  }
  for (const item of items) {
    if (item.start >= clusterEnd) {
      close()
      laneEnds = []
      cluster = []
    }
    let lane = laneEnds.findIndex((laneEnd) => laneEnd <= item.start)
    if (lane < 0) lane = laneEnds.length
    laneEnds[lane] = item.end
    item.lane = lane
    cluster.push(item)
    clusterEnd = Math.max(...laneEnds)
  }
  close()
  return items
}
