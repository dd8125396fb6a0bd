import type { TimeRecord } from '../model'

/** A stored record with its span parsed once. */
export interface Indexed {
  readonly id: number
  readonly start: number
  readonly end: number
  readonly record: TimeRecord
}

export function indexed(id: number, record: TimeRecord): Indexed {
  return { id, start: Date.parse(record.startTime), end: Date.parse(record.endTime), record }
}

/** Whether `a` comes before `b` in list order: newest start first, then the later id. */
function before(a: Indexed, b: Indexed): boolean {
  return a.start > b.start || (a.start === b.start && a.id > b.id)
}

/**
 * One user's records in list order, so that a range is two binary searches and a slice, and an overlap
 * check looks only at the records that start shortly before the new span.
 */
export class Timeline {
  private list: Indexed[] = []
  // Only grows: after a delete it may overstate, which widens the overlap window but never misses.
  private longest = 0

  get size(): number {
    return this.list.length
  }

  /** Every record, newest first. */
  all(): readonly Indexed[] {
    return this.list
  }

  insert(entry: Indexed): void {
    this.list.splice(this.firstIndex(e => before(entry, e)), 0, entry)
    this.longest = Math.max(this.longest, entry.end - entry.start)
  }

  remove(entry: Indexed): void {
    const i = this.firstIndex(e => !before(e, entry))
    if (this.list[i] === entry) this.list.splice(i, 1)
  }

  /** The records starting within [from, to] (null is open), newest first. */
  range(from: number | null, to: number | null): Indexed[] {
    const [lo, hi] = this.bounds(from, to)
    return this.list.slice(lo, hi)
  }

  /** One page of a range and the size of the whole range. */
  page(from: number | null, to: number | null, offset: number, limit: number): { total: number; entries: Indexed[] } {
    const [lo, hi] = this.bounds(from, to)
    const first = Math.min(hi, lo + offset)
    return { total: hi - lo, entries: this.list.slice(first, Math.min(hi, first + limit)) }
  }

  /** A record other than `exceptId` whose span overlaps [start, end); spans that only touch do not. */
  overlap(start: number, end: number, exceptId?: number): TimeRecord | undefined {
    // A record that ends after `start` began less than the longest span before it.
    const earliest = start - this.longest
    for (let i = this.firstIndex(e => e.start < end); i < this.list.length; i++) {
      const e = this.list[i]!
      if (e.start <= earliest) break
      if (e.end > start && e.id !== exceptId) return e.record
    }
    return undefined
  }

  private bounds(from: number | null, to: number | null): [number, number] {
    const lo = to === null ? 0 : this.firstIndex(e => e.start <= to)
    const hi = from === null ? this.list.length : this.firstIndex(e => e.start < from)
    return [lo, Math.max(lo, hi)]
  }

  /** The first index whose entry satisfies `past`, which must hold for a suffix of the list. */
  private firstIndex(past: (e: Indexed) => boolean): number {
    let lo = 0
    let hi = this.list.length
    while (lo < hi) {
      const mid = (lo + hi) >>> 1
      if (past(this.list[mid]!)) hi = mid
      else lo = mid + 1
    }
    return lo
  }
}
