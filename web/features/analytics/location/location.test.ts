import { describe, expect, it } from 'vitest'
import { cityValueText, locationStats, mapPoint, pointLook } from './locationCities'

const at = (lng: number, lat: number, label: string, start: string, minutes: number) => ({
  capture_location: { longitude: lng, latitude: lat, label },
  start_time: start,
  end_time: new Date(Date.parse(start) + minutes * 60_000).toISOString(),
})

describe('location statistics', () => {
  it('merges a city, counts its days and leaves a place outside China off the cities', () => {
    const records = [
      at(120.15, 30.27, ' 杭州 ', '2026-03-01T01:00:00.000Z', 30),
      at(120.17, 30.29, '杭州', '2026-03-01T05:00:00.000Z', 90),
      at(139.69, 35.68, '东京', '2026-03-02T05:00:00.000Z', 60),
      { start_time: '2026-03-02T06:00:00.000Z', end_time: '2026-03-02T07:00:00.000Z', capture_location: null },
    ]
    const stats = locationStats(records, 'count', 'Asia/Shanghai')
    expect([stats.located, stats.coverage]).toEqual([3, 75])
    expect(stats.cities).toHaveLength(1)
    expect(stats.cities[0]).toMatchObject({ city: '杭州', recordCount: 2, totalMinutes: 120, activeDays: 1, intensity: 1 })
    expect(cityValueText(stats.cities[0]!, 'duration')).toBe('2小时')
  })

  it('counts active days in the user zone', () => {
    const records = [at(120.15, 30.27, '杭州', '2026-03-01T23:30:00.000Z', 30), at(120.15, 30.27, '杭州', '2026-03-02T01:00:00.000Z', 30)]
    expect(locationStats(records, 'days', 'Asia/Shanghai').cities[0]!.activeDays).toBe(1)
    expect(locationStats(records, 'days', 'UTC').cities[0]!.activeDays).toBe(2)
  })

  it('adds nothing for a span that ends before it starts, and names an unlabelled place', () => {
    const stats = locationStats([{ captureLocation: { longitude: 116.4, latitude: 39.9 }, startTime: '2026-03-01T05:00:00Z', endTime: '2026-03-01T04:00:00Z' }], 'duration', 'Asia/Shanghai')
    expect(stats.cities[0]).toMatchObject({ city: '未识别城市', totalMinutes: 0 })
  })

  it('draws the centre of China at 50 % and 50 %, and clamps the edges', () => {
    const centre = mapPoint(104.1954, 35.8617)
    expect(centre.x).toBeCloseTo(50, 6)
    expect(centre.y).toBeCloseTo(50, 6)
    expect(mapPoint(180, -80)).toEqual({ x: 98, y: 97 })
    expect(pointLook(0.25)).toEqual({ scale: 1.11, opacity: 0.74 })
  })

  it.each([[45, '45分钟'], [60, '1小时'], [135, '2小时15分钟']])('%i minutes read %s', (minutes, text) => {
    const city = { city: 'x', latitude: 0, longitude: 0, recordCount: 1, totalMinutes: minutes, activeDays: 1, firstSeenAt: '', lastSeenAt: '', intensity: 1 }
    expect(cityValueText(city, 'duration')).toBe(text)
  })
})
