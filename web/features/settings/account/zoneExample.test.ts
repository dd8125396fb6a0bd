import { describe, expect, it } from 'vitest'
import { zoneDifferenceText, zoneExampleTime } from './zoneExample'

// Run under two device zones by the suite: neither answer may depend on the device's zone.
describe('the time zone example', () => {
  const january = new Date('2026-01-15T12:00:00Z')

  it.each([
    ['Asia/Tokyo', '18:00', '比北京时间早 1 小时'],
    ['Europe/Moscow', '12:00', '比北京时间晚 5 小时'],
    ['Asia/Shanghai', '17:00', '与北京时间相同'],
    ['Asia/Kolkata', '14:30', '比北京时间晚 2.5 小时'],
    ['Mars/Olympus', '--:--', '无法计算时差'],
  ])('%s shows %s and %s', (zone, time, difference) => {
    expect(zoneExampleTime(zone)).toBe(time)
    expect(zoneDifferenceText(zone, january)).toBe(difference)
  })
})
