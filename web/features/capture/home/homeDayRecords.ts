// The home page's month cache ("YYYY-MM" to that month's records, newest first) and the day it shows.
import { lookupMonthOrYear } from '@/core/time/periodBounds'
import { rangeOf, sortNewestFirst, startDate, startsWithin } from '../records/recordOrder'
import type { StoreRecord } from '../records/recordWire'

export type MonthCache = ReadonlyMap<string, readonly StoreRecord[]>

export const monthKeyOf = (date: string) => date.slice(0, 7)

/** The records of a day: from its month's entry, else its year's, else everything held; newest first. */
export function dayRecordsOf(
  date: string,
  months: MonthCache,
  years: ReadonlyMap<number, readonly StoreRecord[]>,
  held: readonly StoreRecord[],
  zone: string,
): StoreRecord[] {
  const pool = lookupMonthOrYear(date, months as Map<string, readonly StoreRecord[]>, years as Map<number, readonly StoreRecord[]>, held)
  const day = rangeOf(date, date, zone)
  return sortNewestFirst(pool.filter((r) => startsWithin(r, day)))
}

/** Groups records by the month their start falls in, in the zone. */
export function byMonth(records: readonly StoreRecord[], zone: string): Map<string, StoreRecord[]> {
  const months = new Map<string, StoreRecord[]>()
  for (const record of records) {
    const key = monthKeyOf(startDate(record, zone))
    if (!key) continue
    const list = months.get(key)
    if (list) list.push(record)
    else months.set(key, [record])
  }
  for (const [key, list] of months) months.set(key, sortNewestFirst(list))
  return months
}

/** Saved records merged into the months already cached (a record replaces one with its id). */
export function mergeIntoMonths(months: MonthCache, saved: readonly StoreRecord[], zone: string): Map<string, readonly StoreRecord[]> {
  const next = new Map(months)
  for (const [key, added] of byMonth(saved, zone)) {
    const held = next.get(key)
    if (!held) continue
    const ids = new Set(added.map((r) => r.id))
    next.set(key, sortNewestFirst([...added, ...held.filter((r) => !ids.has(r.id))]))
  }
  return next
}
