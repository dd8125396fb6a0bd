import type { FastifyPluginAsync } from 'fastify'
import { requireUser } from '../requireUser'
import type { State } from '../state'

// The base image of the location panel: our own graticule of China's frame, drawn with the panel's
// projection (Web Mercator at zoom 4, centred on 104.1954 E, 35.8617 N, 1024 × 640).
const WORLD = 4096
const project = (lng: number, lat: number) => {
  const s = Math.sin((lat * Math.PI) / 180)
  return { x: ((lng + 180) / 360) * WORLD, y: (0.5 - Math.log((1 + s) / (1 - s)) / (4 * Math.PI)) * WORLD }
}
const centre = project(104.1954, 35.8617)
const frame = (lng: number, lat: number) => {
  const p = project(lng, lat)
  return `${(p.x - centre.x + 512).toFixed(1)},${(p.y - centre.y + 320).toFixed(1)}`
}

function baseMap(): string {
  const lines: string[] = []
  for (let lng = 75; lng <= 135; lng += 5) lines.push(`<polyline points="${frame(lng, 14)} ${frame(lng, 56)}"/>`)
  for (let lat = 15; lat <= 55; lat += 5) lines.push(`<polyline points="${frame(70, lat)} ${frame(138, lat)}"/>`)
  const land = [[73, 39], [80, 45], [87, 49], [97, 42], [116, 43], [120, 53], [135, 48], [131, 42], [122, 40], [119, 35], [122, 31], [117, 24], [110, 21], [100, 22], [97, 28], [86, 28], [78, 32]]
    .map(([lng, lat]) => frame(lng!, lat!)).join(' ')
  return `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1024 640" width="1024" height="640">`
    + `<rect width="1024" height="640" fill="#e9eef6"/>`
    + `<polygon points="${land}" fill="#f7f4ec" stroke="#c9c2b3" stroke-width="2"/>`
    + `<g fill="none" stroke="#b9c4d6" stroke-width="0.8" stroke-dasharray="4 6">${lines.join('')}</g></svg>`
}

const MAP = baseMap()

export const locationMapRoutes: FastifyPluginAsync<{ state: State }> = async (app, { state }) => {
  app.addHook('onRequest', requireUser(state))
  app.get('/location/china-base-map', async (_req, reply) => {
    reply.header('Cache-Control', 'private, max-age=3600')
    return reply.type('image/svg+xml').send(MAP)
  })
}
