// Readings where the literal rules gave a wrong span; each case pins the sound one.
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { setUserZoneSource } from '@/core/time/userTimezone'
import { isoToZoneLocal } from '@/core/time/zoneConversion'
import { formatTime, hasValidTimePatternAtStart, parseMultipleRecords, parseTimeRecord, type ParsedRecord } from './timeParser'

const D = '2026-10-19'
const D1 = '2026-10-20'

beforeEach(() => {
  vi.spyOn(console, 'warn').mockImplementation(() => {})
})

describe.each(['Asia/Shanghai', 'America/New_York'])('in %s', (zone) => {
  const span = (r: ParsedRecord) => [isoToZoneLocal(r.startTime!, zone), isoToZoneLocal(r.endTime!, zone), r.duration]

  it.each([
    ['晚上10点到12点 看书', [[`${D}T22:00`, `${D1}T00:00`, 120]]],
    ['晚上11点到1点 看书', [[`${D}T23:00`, `${D1}T00:00`, 60], [`${D1}T00:00`, `${D1}T01:00`, 60]]],
    ['上午11点到1点 午饭', [[`${D}T11:00`, `${D}T13:00`, 120]]],
    ['早上10点到2点 自习', [[`${D}T10:00`, `${D}T14:00`, 240]]],
    ['上午9点到12点 开会', [[`${D}T09:00`, `${D}T12:00`, 180]]],
    ['晚上10点到11点半 洗漱', [[`${D}T22:00`, `${D}T23:30`, 90]]],
    ['下午3点到17点 评审', [[`${D}T15:00`, `${D}T17:00`, 120]]],
    // The examples the rule must not change.
    ['下午3点到5点半 开会', [[`${D}T15:00`, `${D}T17:30`, 150]]],
    ['晚上8点到10点 看书', [[`${D}T20:00`, `${D}T22:00`, 120]]],
    ['中午12点到1点 午饭', [[`${D}T12:00`, `${D}T13:00`, 60]]],
  ])('an end without a period word ends soonest after the start: 「%s」', (text, parts) => {
    expect(parseMultipleRecords(text, D, zone).map(span)).toEqual(parts)
  })

  it.each(['9:75-10:00 开会', '9:60-10:00 开会', '25:00-26:00 开会', '9:00-24:30 开会', '9点到25点 开会', '9点30到10点75 开会', '从25点开始1小时 写作'])(
    '「%s」 holds no time and never becomes a span',
    (text) => {
      const r = parseTimeRecord(text, D, zone)
      expect(r).toMatchObject({ isValid: false, error: '无法识别时间格式', startTime: null, duration: 0 })
    },
  )

  it('keeps 24:00 as the midnight that ends the day', () => {
    expect(parseMultipleRecords('23:00-24:00 复盘', D, zone).map(span)).toEqual([[`${D}T23:00`, `${D1}T00:00`, 60]])
  })

  it.each([
    ['2026-03-08 09:00 3楼开会', '2026-03-08T09:00', '3楼开会'],
    ['2026/3/8 9:00 2号会议室评审', '2026-03-08T09:00', '2号会议室评审'],
    ['09:00 3楼开会', `${D}T09:00`, '3楼开会'],
  ])('a start followed by a space and text beginning with a digit is an open start: 「%s」', (text, start, content) => {
    const r = parseTimeRecord(text, D, zone)
    expect([r.error, isoToZoneLocal(r.startTime!, zone), r.content]).toEqual(['只有开始时间', start, content])
  })

  it.each(['09:00 10:00 开会', '9点 到10点 开会', '9:00 10点 开会'])('「%s」 is still no open start: the rest is a time', (text) => {
    expect(parseTimeRecord(text, D, zone).error).toBe('无法识别时间格式')
  })
})

it('logs a refused reading and still lets the line open a record', () => {
  expect(parseTimeRecord('9:75-10:00 开会', D, 'UTC').error).toBe('无法识别时间格式')
  expect(console.warn).toHaveBeenCalledWith('时间解析错误:', expect.objectContaining({ message: '时间格式不合法' }))
  expect(hasValidTimePatternAtStart('9:75-10:00 开会')).toBe(true)
})

describe('the user zone, not the device zone', () => {
  const deviceZone = process.env.TZ

  afterEach(() => {
    setUserZoneSource(null)
    if (deviceZone === undefined) delete process.env.TZ
    else process.env.TZ = deviceZone
  })

  it.each(['America/New_York', 'Asia/Kolkata'])('reads and shows times in Tokyo on a device in %s', (device) => {
    process.env.TZ = device
    setUserZoneSource(() => ({ settings: { timezone: 'Asia/Tokyo' } }))
    // A base instant is taken by its Tokyo date: 2026-10-19 09:30 there, still the 18th in New York.
    for (const base of [D, new Date('2026-10-19T00:30:00Z')]) {
      const r = parseTimeRecord('09:00-10:00 开会', base)
      expect(r.startTime!.toISOString()).toBe('2026-10-19T00:00:00.000Z')
      expect(formatTime(r.startTime!)).toBe('09:00')
    }
    const [first, second] = parseMultipleRecords('23:30-00:30 夜读', D)
    expect(first!.endTime!.toISOString()).toBe('2026-10-19T15:00:00.000Z')
    expect(second!.startTime!.toISOString()).toBe('2026-10-19T15:00:00.000Z')
  })
})
