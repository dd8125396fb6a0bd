import { describe, expect, it } from 'vitest'
import { appI18n } from '@/core/i18n/appI18n'
import { finishRefusal, finishedRecords, openRecordLabel, readOpenRecord } from './openRecord'

const t = (key: string, params?: Record<string, unknown>) => appI18n.global.t(key, params ?? {})
const at = (iso: string) => new Date(iso)

describe('reading the open record', () => {
  it.each([
    ['a whole one', { content: '写作', startTime: '2026-03-10T01:00:00Z' }, true],
    ['one without content', { startTime: '2026-03-10T01:00:00Z' }, false],
    ['one whose start does not read', { content: '写作', startTime: 'soon' }, false],
    ['none', null, false],
  ])('%s', (_name, value, valid) => {
    expect(readOpenRecord(value) !== null).toBe(valid)
  })
})

describe('the card label', () => {
  const open = { content: '写作', startTime: '2026-03-10T14:30:00Z' }
  it.each([
    ['Asia/Shanghai', '2026-03-10T15:05:00Z', '进行中 · 22:30 开始 · 已 35 分钟'],
    ['Asia/Shanghai', '2026-03-10T15:50:00Z', '进行中 · 22:30 开始 · 已 1 小时 20 分'],
    // Past midnight in Shanghai the start shows its date.
    ['Asia/Shanghai', '2026-03-10T16:05:00Z', '进行中 · 3月10日 22:30 开始 · 已 1 小时 35 分'],
    ['America/New_York', '2026-03-10T16:05:00Z', '进行中 · 10:30 开始 · 已 1 小时 35 分'],
  ])('in %s at %s', (zone, now, label) => {
    expect(openRecordLabel(open, at(now), zone, t)).toBe(label)
  })
})

describe('finishing', () => {
  const open = { content: '写作 #创作', startTime: '2026-03-10T15:40:00Z' }

  it.each([
    ['30 s after the start', '2026-03-10T15:40:30Z', 'timeRecord.open.tooShort'],
    ['a minute after', '2026-03-10T15:41:00Z', null],
    ['exactly a day after', '2026-03-11T15:40:00Z', null],
    ['more than a day after', '2026-03-11T15:41:00Z', 'timeRecord.open.tooLong'],
  ])('%s', (_name, end, refusal) => {
    expect(finishRefusal(open, at(end))).toBe(refusal)
  })

  it.each([
    ['Asia/Shanghai', '2026-03-10T15:40:00.000Z', '2026-03-10T16:00:00.000Z', '2026-03-10T16:20:00.000Z'],
    ['Europe/London', '2026-03-10T23:40:00.000Z', '2026-03-11T00:00:00.000Z', '2026-03-11T00:20:00.000Z'],
  ])('splits a record started at 23:40 and ended at 00:20 in %s at midnight', (zone, start, midnight, end) => {
    const local = { content: '写作 #创作', startTime: start }
    const records = finishedRecords(local, at(end), [], zone)
    expect(records.map((r) => [r.start_time, r.end_time])).toEqual([[start, midnight], [midnight, end]])
    expect(records[0]).toMatchObject({ content: '写作', tags: ['创作'], images: [], rating: 0, todo_id: null })
  })
})
