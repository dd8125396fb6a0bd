import type { FastifyPluginAsync } from 'fastify'
import { fail, ok } from '../envelope'
import { requireUser } from '../requireUser'
import type { State } from '../state'

// No geocoding service here: a few fixed cities, each answering for about 60 km around its centre.
const CITIES: { city: string; latitude: number; longitude: number }[] = [
  { city: '北京', latitude: 39.9042, longitude: 116.4074 },
  { city: '上海', latitude: 31.2304, longitude: 121.4737 },
  { city: '杭州', latitude: 30.2741, longitude: 120.1551 },
  { city: '广州', latitude: 23.1291, longitude: 113.2644 },
  { city: '深圳', latitude: 22.5431, longitude: 114.0579 },
  { city: '成都', latitude: 30.5728, longitude: 104.0668 },
  { city: '东京', latitude: 35.6762, longitude: 139.6503 },
  { city: '纽约', latitude: 40.7128, longitude: -74.006 },
  { city: '伦敦', latitude: 51.5074, longitude: -0.1278 },
]
const REACH_KM = 60

function distanceKm(a: { latitude: number; longitude: number }, b: { latitude: number; longitude: number }): number {
  const rad = Math.PI / 180
  const h = Math.sin(((b.latitude - a.latitude) * rad) / 2) ** 2 +
    Math.cos(a.latitude * rad) * Math.cos(b.latitude * rad) * Math.sin(((b.longitude - a.longitude) * rad) / 2) ** 2
  return 2 * 6371 * Math.asin(Math.sqrt(h))
}

export function cityNear(latitude: number, longitude: number): string {
  const near = CITIES.map(c => ({ city: c.city, km: distanceKm(c, { latitude, longitude }) })).sort((a, b) => a.km - b.km)[0]!
  return near.km <= REACH_KM ? near.city : ''
}

export const locationRoutes: FastifyPluginAsync<{ state: State }> = async (app, { state }) => {
  app.addHook('onRequest', requireUser(state))

  app.post<{ Body: { latitude?: unknown; longitude?: unknown } }>('/location/reverse-geocode', async (req, reply) => {
    const { latitude, longitude } = req.body ?? {}
    if (typeof latitude !== 'number' || !(Math.abs(latitude) <= 90)) return fail(reply, 400, 'latitude 应为 -90 到 90 之间的数字')
    if (typeof longitude !== 'number' || !(Math.abs(longitude) <= 180)) return fail(reply, 400, 'longitude 应为 -180 到 180 之间的数字')
    return ok({ city: cityNear(latitude, longitude) })
  })
}
