import { describe, expect, it } from 'vitest'
import { markerLook, placeCity } from './mercator'

describe('city placement', () => {
  it('puts the centre in the middle of the map', () => {
    const p = placeCity(104.1954, 35.8617)!
    expect(p.x).toBeCloseTo(50, 6)
    expect(p.y).toBeCloseTo(50, 6)
  })

  it('places Shanghai east and south of the centre', () => {
    const p = placeCity(121.47, 31.23)!
    expect(p.x).toBeCloseTo(50 + ((121.47 - 104.1954) / 360) * 4096 / 1024 * 100, 4)
    expect(p.y).toBeGreaterThan(50)
  })

  it.each([[140, 35], [71.9, 40], [100, 15.9], [100, 55.1], ['100', 30]])('leaves %o, %o undrawn', (lon, lat) => {
    expect(placeCity(lon, lat)).toBeNull()
  })

  it('clamps a drawable city past the map edge into it', () => {
    // Latitude 55 lies above the map's top edge at this zoom.
    expect(placeCity(100, 55)!.y).toBe(3)
    expect(placeCity(72, 16)!.x).toBeCloseTo(14.2273, 3)
  })

  it('sizes markers by the root of the users', () => {
    expect(markerLook(100, 100)).toEqual({ scale: 1.65, opacity: 1 })
    expect(markerLook(25, 100)).toEqual({ scale: 1.2, opacity: 0.75 })
    expect(markerLook(0, 0)).toEqual({ scale: 0.75, opacity: 0.5 })
  })
})
