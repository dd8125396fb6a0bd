import type { TimeRecord } from '../state'

export type WireRecord = TimeRecord & { duration: number }

export function toWire(record: TimeRecord): WireRecord {
  const minutes = Math.round((Date.parse(record.endTime) - Date.parse(record.startTime)) / 60_000)
  return { ...record, tags: [...record.tags], duration: minutes }
}

export function newestFirst(a: TimeRecord, b: TimeRecord): number {
  return Date.parse(b.startTime) - Date.parse(a.startTime) || b.id - a.id
}
