import { describe, expect, it } from 'vitest'
import { EMPTY_WAKE_RECORD, readWakeRecord, recordCheckin, type CheckinInput, type WakeRecord } from './wakeRecord'
import { circularMeanMinute, wakeStats } from './wakeStats'

const SH = 'Asia/Shanghai'
const NY = 'America/New_York'
const at = (iso: string) => Date.parse(iso)

function record(input: Partial<CheckinInput> & { now: number }, from: WakeRecord = EMPTY_WAKE_RECORD) {
  return recordCheckin(from, { day: '2026-03-10', zone: SH, ...input })
}

describe('recordCheckin', () => {
  it('records now as the wake time and keeps the first check-in time over an edit', () => {
    const first = record({ now: at('2026-03-09T23:12:00Z') })
    expect(first).toMatchObject({ entry: { day: '2026-03-10', meaning: 'wake', source: 'now', eventAt: '2026-03-09T23:12:00.000Z', wakeAt: '2026-03-09T23:12:00.000Z' } })
    if (!('record' in first)) throw new Error('not recorded')

    const edit = recordCheckin(first.record, { day: '2026-03-10', zone: SH, now: at('2026-03-10T01:00:00Z'), time: '06:40', startedFrom: first.entry.updatedAt })
    if (!('record' in edit)) throw new Error('not recorded')
    expect(edit.entry).toMatchObject({ eventAt: '2026-03-09T22:40:00.000Z', checkedAt: first.entry.checkedAt, updatedAt: '2026-03-10T01:00:00.000Z', source: 'backfill' })
    expect(edit.record.entries).toHaveLength(1)
  })

  it.each([
    ['a future day', { day: '2026-03-11', now: at('2026-03-10T01:00:00Z') }, 'future'],
    ['a typed time later today', { time: '23:00', now: at('2026-03-10T01:00:00Z') }, 'future'],
    ['no time on a past day', { day: '2026-03-08', now: at('2026-03-10T01:00:00Z') }, 'invalid'],
    ['24:00', { time: '24:00', now: at('2026-03-10T15:00:00Z') }, 'invalid'],
    ['a day that is not a date', { day: '2026-02-30', now: at('2026-03-10T01:00:00Z') }, 'invalid'],
    ['a malformed now', { now: Number.NaN }, 'invalid'],
    ['02:30 skipped by the clocks in New York', { day: '2026-03-08', zone: NY, time: '02:30', now: at('2026-03-09T12:00:00Z') }, 'invalid'],
  ])('refuses %s', (_name, input, error) => {
    expect(record(input as CheckinInput)).toMatchObject({ error })
  })

  it('tells a duplicate, a change made elsewhere and a clock set back apart', () => {
    const first = record({ now: at('2026-03-10T01:00:00Z') })
    if (!('record' in first)) throw new Error('not recorded')
    const later = at('2026-03-10T02:00:00Z')
    expect(recordCheckin(first.record, { day: '2026-03-10', zone: SH, now: later })).toMatchObject({ error: 'duplicate' })
    expect(recordCheckin(first.record, { day: '2026-03-10', zone: SH, now: later, startedFrom: '2026-03-10T00:00:00.000Z' })).toMatchObject({ error: 'changed' })
    expect(recordCheckin(first.record, { day: '2026-03-10', zone: SH, now: at('2026-03-10T00:30:00Z'), time: '06:00', startedFrom: first.entry.updatedAt })).toMatchObject({ error: 'clock' })
  })

  it('saves a check-in only meaning as the new default, with no wake time', () => {
    const done = record({ now: at('2026-03-10T06:00:00Z'), meaning: 'checkin' })
    if (!('record' in done)) throw new Error('not recorded')
    expect(done.entry.wakeAt).toBeNull()
    expect(done.record.defaultMeaning).toBe('checkin')
  })
})

describe('readWakeRecord', () => {
  const entry = { day: '2026-03-10', timezone: SH, eventAt: '2026-03-09T23:00:00.000Z', wakeAt: '2026-03-09T23:00:00.000Z', checkedAt: '2026-03-09T23:00:00.000Z', updatedAt: '2026-03-09T23:00:00.000Z', source: 'now' }
  it.each([
    ['nothing stored', null, 'ok'],
    ['a sound record', { version: 1, entries: [entry], defaultMeaning: 'wake' }, 'ok'],
    ['two entries for one day', { version: 1, entries: [entry, { ...entry }] }, 'storage'],
    ['an event on another day', { version: 1, entries: [{ ...entry, day: '2026-03-09' }] }, 'storage'],
    ['an update before the event', { version: 1, entries: [{ ...entry, updatedAt: '2026-03-09T22:00:00.000Z' }] }, 'storage'],
    ['a wake time on a check-in only', { version: 1, entries: [{ ...entry, meaning: 'checkin' }] }, 'storage'],
    ['another version', { version: 2, entries: [] }, 'storage'],
    ['text', 'x', 'storage'],
  ])('%s', (_name, stored, outcome) => {
    const read = readWakeRecord(stored)
    expect(read === 'storage' ? 'storage' : 'ok').toBe(outcome)
  })
})

describe('wake statistics', () => {
  it.each([
    [[23 * 60 + 50, 10], 0],
    [[7 * 60, 8 * 60], 7 * 60 + 30],
    [[0, 360, 720, 1080], null],
    [[], null],
  ])('the circular mean of %j is %j', (minutes, mean) => {
    expect(circularMeanMinute(minutes)).toBe(mean)
  })

  it('counts the streak back from the selected day and leaves other zones out', () => {
    const e = (day: string, utc: string, timezone = SH) => ({ day, timezone, eventAt: utc, wakeAt: utc, checkedAt: utc, updatedAt: utc, source: 'now' as const })
    const entries = [
      e('2026-03-07', '2026-03-06T23:00:00.000Z'),
      e('2026-03-08', '2026-03-07T23:00:00.000Z', NY),
      e('2026-03-09', '2026-03-08T23:00:00.000Z'),
      e('2026-03-10', '2026-03-09T23:30:00.000Z'),
    ]
    expect(wakeStats(entries, '2026-03-10', SH)).toEqual({ streak: 2, total: 3, average7: 7 * 60 + 10, average30: 7 * 60 + 10 })
    expect(wakeStats(entries, '2026-03-11', SH).streak).toBe(0)
  })
})
