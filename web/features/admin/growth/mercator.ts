// Users-by-city map placement: Web Mercator at zoom 4 around China's centre on a 1024 x 640 map.

const WORLD = 256 * 2 ** 4
const MAP_W = 1024
const MAP_H = 640
const CENTRE = { lon: 104.1954, lat: 35.8617 }
const MAX_LAT = 85.05112878

function project(lon: number, lat: number): [number, number] {
  const clamped = Math.max(-MAX_LAT, Math.min(MAX_LAT, lat))
  const sin = Math.sin((clamped * Math.PI) / 180)
  const x = ((lon + 180) / 360) * WORLD
  const y = (0.5 - Math.log((1 + sin) / (1 - sin)) / (4 * Math.PI)) * WORLD
  return [x, y]
}

export function drawable(lon: unknown, lat: unknown): boolean {
  return typeof lon === 'number' && typeof lat === 'number' && lon >= 72 && lon <= 136 && lat >= 16 && lat <= 55
}

/** x and y as percent of the map, clamped to 2..98 and 3..97; null for a city outside the drawn area. */
export function placeCity(lon: unknown, lat: unknown): { x: number; y: number } | null {
  if (!drawable(lon, lat)) return null
  const [cx, cy] = project(CENTRE.lon, CENTRE.lat)
  const [px, py] = project(lon as number, lat as number)
  const x = ((px - cx + MAP_W / 2) / MAP_W) * 100
  const y = ((py - cy + MAP_H / 2) / MAP_H) * 100
  return { x: Math.max(2, Math.min(98, x)), y: Math.max(3, Math.min(97, y)) }
}

export function markerLook(users: number, maxUsers: number): { scale: number; opacity: number } {
  const root = maxUsers > 0 ? Math.sqrt(Math.max(0, users) / maxUsers) : 0
  return { scale: 0.75 + 0.9 * root, opacity: 0.5 + 0.5 * root }
}
