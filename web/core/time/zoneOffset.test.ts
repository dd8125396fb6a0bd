import { describe, expect, it } from 'vitest'
import { TIMEZONE_OPTIONS } from './timezoneOptions'
import { formatZoneLabel, getZoneOffsetDelta, zoneOffsetHours } from './zoneOffset'

const JAN = new Date('2026-01-15T12:00:00Z')
const JUL = new Date('2026-07-15T12:00:00Z')

describe('getZoneOffsetDelta', () => {
  it.each([
    ['Tokyo', 'Asia/Tokyo', JAN, 1],
    ['New York in winter', 'America/New_York', JAN, -13],
    ['New York in summer', 'America/New_York', JUL, -12],
    ['Kathmandu, a quarter-hour zone', 'Asia/Kathmandu', JAN, -2.25],
    ['Sydney in its summer', 'Australia/Sydney', JAN, 3],
    ['an unusable zone counts as Beijing', 'Mars/Olympus', JAN, 0],
  ])('%s', (_name, zone, at, delta) => {
    expect(getZoneOffsetDelta(zone, at)).toBe(delta)
  })
})

describe('formatZoneLabel', () => {
  it.each([
    ['New York in July', 'America/New_York', JUL, '美国 纽约 (当前 UTC-4，夏令时自动调整)'],
    ['Beijing', 'Asia/Shanghai', JUL, '中国 北京 (当前 UTC+8)'],
    ['London in January', 'Europe/London', JAN, '英国 伦敦 (当前 UTC+0，夏令时自动调整)'],
    ['a place without its own bracket', 'Asia/Singapore', JAN, '新加坡 (当前 UTC+8)'],
    ['an unlisted zone with minutes', 'Asia/Kathmandu', JAN, 'Asia/Kathmandu (当前 UTC+5:45)'],
    ['a negative half-hour zone', 'America/St_Johns', JAN, 'America/St_Johns (当前 UTC-3:30，夏令时自动调整)'],
  ])('%s', (_name, zone, at, label) => {
    expect(formatZoneLabel(zone, at)).toBe(label)
  })
})

describe('TIMEZONE_OPTIONS', () => {
  it('lists 21 zones whose standard offset matches their label', () => {
    expect(TIMEZONE_OPTIONS).toHaveLength(21)
    for (const { value, label, offset } of TIMEZONE_OPTIONS) {
      const standard = Math.min(zoneOffsetHours(value, JAN), zoneOffsetHours(value, JUL))
      expect(standard, value).toBe(offset)
      expect(label.endsWith(`(UTC${offset >= 0 ? '+' : ''}${offset})`), value).toBe(true)
    }
  })
})
