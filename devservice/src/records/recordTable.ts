import type { TimeRecord } from '../model'
import { type Indexed, Timeline, indexed } from './timeline'

const EMPTY = new Timeline()

/**
 * The records by id, as the state's map, that also keeps each user's timeline. Every change made through
 * the map (routes, seed, reset, tests) keeps the timelines in step; a stored record's span, owner or id
 * must change only through `update`.
 */
export class RecordTable extends Map<number, TimeRecord> {
  private timelines = new Map<number, Timeline>()
  private placed = new Map<number, { timeline: Timeline; entry: Indexed }>()

  override set(id: number, record: TimeRecord): this {
    this.unindex(id)
    super.set(id, record)
    let timeline = this.timelines.get(record.userId)
    if (!timeline) this.timelines.set(record.userId, (timeline = new Timeline()))
    const entry = indexed(id, record)
    timeline.insert(entry)
    this.placed.set(id, { timeline, entry })
    return this
  }

  override delete(id: number): boolean {
    this.unindex(id)
    return super.delete(id)
  }

  override clear(): void {
    this.timelines.clear()
    this.placed.clear()
    super.clear()
  }

  /** The user's records in list order; do not change the answer. */
  timelineOf(userId: number): Timeline {
    return this.timelines.get(userId) ?? EMPTY
  }

  /** Changes a stored record in place and moves it to its new place in its timeline. */
  update(record: TimeRecord, changes: Partial<TimeRecord>): void {
    this.unindex(record.id)
    Object.assign(record, changes)
    this.set(record.id, record)
  }

  private unindex(id: number): void {
    const held = this.placed.get(id)
    if (!held) return
    this.placed.delete(id)
    held.timeline.remove(held.entry)
  }
}

/** The state's records, kept with a time index per user. */
export function recordTable(state: { records: RecordTable }): RecordTable {
  return state.records
}
