// The wake check-in's local record: its shape, its rules, and recording a day. Times and zones are
// passed in, so the rules read the same under any device clock.
import { isValidTimeZone } from '@/core/time/zoneClock'
import { isoToZoneLocal, zoneLocalToIso } from '@/core/time/zoneConversion'
import { parseDate } from '@/core/time/wallClock'

export type WakeMeaning = 'wake' | 'checkin'
export type WakeError = 'storage' | 'invalid' | 'future' | 'clock' | 'duplicate' | 'changed'

export interface HomeCheckin {
  day: string
  timezone: string
  meaning?: WakeMeaning
  eventAt: string
  wakeAt: string | null
  checkedAt: string
  updatedAt: string
  source: 'now' | 'backfill'
}

export interface WakeRecord {
  version: 1
  entries: HomeCheckin[]
  defaultMeaning: WakeMeaning
}

export const EMPTY_WAKE_RECORD: WakeRecord = { version: 1, entries: [], defaultMeaning: 'wake' }

const ISO_MS_Z = /^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}\.\d{3}Z$/

function isInstant(value: unknown): value is string {
  return typeof value === 'string' && ISO_MS_Z.test(value) && !Number.isNaN(Date.parse(value))
}

export function isDay(value: unknown): value is string {
  return typeof value === 'string' && !Number.isNaN(parseDate(value))
}

/** The calendar day of an instant in a zone. */
export function dayInZone(instant: number, zone: string): string {
  return isoToZoneLocal(instant, zone).slice(0, 10)
}

function isEntry(value: unknown): value is HomeCheckin {
  if (typeof value !== 'object' || value === null) return false
  const e = value as Record<string, unknown>
  if (!isDay(e.day) || typeof e.timezone !== 'string' || !isValidTimeZone(e.timezone)) return false
  if (e.meaning !== undefined && e.meaning !== 'wake' && e.meaning !== 'checkin') return false
  if (!isInstant(e.eventAt) || !isInstant(e.checkedAt) || !isInstant(e.updatedAt)) return false
  if (e.source !== 'now' && e.source !== 'backfill') return false
  const meaning = e.meaning ?? 'wake'
  if (meaning === 'wake' ? e.wakeAt !== e.eventAt : e.wakeAt !== null) return false
  const updated = Date.parse(e.updatedAt)
  if (updated < Date.parse(e.checkedAt) || updated < Date.parse(e.eventAt)) return false
  return dayInZone(Date.parse(e.eventAt), e.timezone) === e.day
}

/** The stored record, or "storage" when any rule is broken: a broken record is never written over. */
export function readWakeRecord(stored: unknown): WakeRecord | 'storage' {
  if (stored === null || stored === undefined) return { ...EMPTY_WAKE_RECORD, entries: [] }
  if (typeof stored !== 'object') return 'storage'
  const r = stored as Record<string, unknown>
  if (r.version !== 1 || !Array.isArray(r.entries) || !r.entries.every(isEntry)) return 'storage'
  if (r.defaultMeaning !== undefined && r.defaultMeaning !== 'wake' && r.defaultMeaning !== 'checkin') return 'storage'
  const entries = r.entries as HomeCheckin[]
  const days = entries.map((e) => e.day)
  if (new Set(days).size !== days.length) return 'storage'
  return {
    version: 1,
    entries: [...entries].sort((a, b) => a.day.localeCompare(b.day)),
    defaultMeaning: (r.defaultMeaning as WakeMeaning | undefined) ?? 'wake',
  }
}

export interface CheckinInput {
  day: string
  zone: string
  now: number
  /** "HH:MM" typed by the user; absent records now. */
  time?: string
  /** The `updatedAt` of the entry the editor started from. */
  startedFrom?: string | null
  meaning?: WakeMeaning
}

export type CheckinResult = { record: WakeRecord; entry: HomeCheckin } | { error: WakeError; entry?: HomeCheckin }

/** Records a day's check-in in the record, or names why it cannot be recorded. */
export function recordCheckin(record: WakeRecord, input: CheckinInput): CheckinResult {
  const { day, zone, now } = input
  if (!isDay(day) || !Number.isFinite(now) || !isValidTimeZone(zone)) return { error: 'invalid' }
  const today = dayInZone(now, zone)
  if (day > today) return { error: 'future' }

  let event: number
  if (input.time !== undefined) {
    const m = /^(\d{2}):(\d{2})$/.exec(input.time)
    if (!m || Number(m[1]) > 23 || Number(m[2]) > 59) return { error: 'invalid' }
    try {
      event = Date.parse(zoneLocalToIso(`${day}T${input.time}`, zone))
    } catch {
      return { error: 'invalid' }
    }
    if (isoToZoneLocal(event, zone) !== `${day}T${input.time}`) return { error: 'invalid' }
  } else {
    if (day !== today) return { error: 'invalid' }
    event = now
  }
  if (event > now) return { error: 'future' }

  const meaning = input.meaning ?? record.defaultMeaning
  const held = record.entries.find((e) => e.day === day)
  if (held) {
    if (!input.startedFrom) return { error: 'duplicate', entry: held }
    if (input.startedFrom !== held.updatedAt) return { error: 'changed', entry: held }
    if (now < Date.parse(held.updatedAt)) return { error: 'clock', entry: held }
  }

  const iso = (ms: number) => new Date(ms).toISOString()
  const eventAt = iso(event)
  const entry: HomeCheckin = {
    day,
    timezone: zone,
    meaning,
    eventAt,
    wakeAt: meaning === 'wake' ? eventAt : null,
    checkedAt: held?.checkedAt ?? iso(now),
    updatedAt: iso(now),
    source: input.time !== undefined ? 'backfill' : 'now',
  }
  const entries = [...record.entries.filter((e) => e.day !== day), entry].sort((a, b) => a.day.localeCompare(b.day))
  return { record: { version: 1, entries, defaultMeaning: meaning }, entry }
}
