import { parseTimeValue, type TimeValue } from './offsetRule'
import { isoToZoneLocal } from './zoneConversion'

export interface PlannedTimes {
  plannedStartTime?: TimeValue | null
  plannedEndTime?: TimeValue | null
}

export interface SlotBlock {
  id: number | string
  startTime: TimeValue
  endTime: TimeValue
}

export interface ScheduleSlot {
  id: number | string
  /** Wall times in the zone (YYYY-MM-DDTHH:MM). */
  start: string
  end: string
  fullLabel: string
  /** The short label when the slot lies on the viewed day, else the full one. */
  label: string
}

const DASH = ' – '

/** A todo's planned time ("primary") and its schedule blocks as labelled slots, earliest first; invalid ones dropped. */
export function buildScheduleSlots(
  todo: PlannedTimes,
  blocks: readonly SlotBlock[],
  zone: string,
  day: string,
): ScheduleSlot[] {
  const sources: SlotBlock[] = []
  if (todo.plannedStartTime && todo.plannedEndTime) {
    sources.push({ id: 'primary', startTime: todo.plannedStartTime, endTime: todo.plannedEndTime })
  }
  sources.push(...blocks)

  return sources
    .map((slot) => ({
      id: slot.id,
      start: isoToZoneLocal(slot.startTime, zone),
      end: isoToZoneLocal(slot.endTime, zone),
      from: parseTimeValue(slot.startTime),
      to: parseTimeValue(slot.endTime),
    }))
    .filter((slot) => slot.start && slot.end && slot.to > slot.from)
    .sort((a, b) => a.from - b.from || a.to - b.to)
    .map(({ id, start, end }) => {
      const oneDate = start.slice(0, 10) === end.slice(0, 10)
      const fullLabel = oneDate
        ? `${start.replace('T', ' ')}${DASH}${end.slice(11)}`
        : `${start.replace('T', ' ')}${DASH}${end.replace('T', ' ')}`
      const label = oneDate && start.slice(0, 10) === day ? `${start.slice(11)}${DASH}${end.slice(11)}` : fullLabel
      return { id, start, end, fullLabel, label }
    })
}
