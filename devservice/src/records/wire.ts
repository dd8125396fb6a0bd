import type { TimeRecord } from '../model'
import type { Indexed } from './timeline'

export type WireRecord = TimeRecord & { duration: number }

function wire(record: TimeRecord, start: number, end: number): WireRecord {
  return { ...record, tags: [...record.tags], duration: Math.round((end - start) / 60_000) }
}

export function toWire(record: TimeRecord): WireRecord {
  return wire(record, Date.parse(record.startTime), Date.parse(record.endTime))
}

/** An indexed record on the wire, from the span parsed when it was stored. */
export function wireOf(entry: Indexed): WireRecord {
  return wire(entry.record, entry.start, entry.end)
}
