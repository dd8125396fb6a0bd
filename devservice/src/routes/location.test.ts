import { describe, expect, it } from 'vitest'
import { makeApp } from '../testApp'

describe('reverse geocoding', () => {
  it.each([
    [30.27, 120.16, '杭州'],
    [40.75, -73.99, '纽约'],
    [0, 0, ''],
  ])('names the city at %f, %f', async (latitude, longitude, city) => {
    const t = makeApp()
    const res = await t.call('POST', '/api/location/reverse-geocode', { token: t.demoToken, body: { latitude, longitude } })
    expect(res.body.data).toEqual({ city })
  })

  it.each([[{ latitude: 91, longitude: 0 }], [{ latitude: '30', longitude: 120 }], [{}]])('refuses %j', async body => {
    const t = makeApp()
    expect((await t.call('POST', '/api/location/reverse-geocode', { token: t.demoToken, body })).status).toBe(400)
  })
})
