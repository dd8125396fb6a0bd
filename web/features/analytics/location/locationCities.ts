// The location panel's figures, computed on the device from the period's records; days are the user's zone.
import '../analyticsTexts'
import { appI18n } from '@/core/i18n/appI18n'
import { dateInZone } from '../analyticsPeriods'

export type CityMetric = 'count' | 'duration' | 'days'
export const UNKNOWN_CITY = '未识别城市'

export interface CityStat {
  city: string
  latitude: number
  longitude: number
  recordCount: number
  totalMinutes: number
  activeDays: number
  firstSeenAt: string
  lastSeenAt: string
  intensity: number
}

/** A record in the store's shape or the service's. */
export interface LocatedInput {
  capture_location?: unknown
  captureLocation?: unknown
  start_time?: string
  startTime?: string
  end_time?: string
  endTime?: string
}

interface Place { latitude: number; longitude: number; label: string }

function placeOf(r: LocatedInput): Place | null {
  const loc = (r.capture_location ?? r.captureLocation) as { latitude?: unknown; longitude?: unknown; label?: unknown } | null | undefined
  if (!loc || typeof loc !== 'object') return null
  const [latitude, longitude] = [Number(loc.latitude), Number(loc.longitude)]
  if (loc.latitude === null || loc.longitude === null || !Number.isFinite(latitude) || !Number.isFinite(longitude)) return null
  return { latitude, longitude, label: typeof loc.label === 'string' ? loc.label.trim() : '' }
}

const inChina = (p: Place) => p.longitude >= 72 && p.longitude <= 136 && p.latitude >= 16 && p.latitude <= 55

function minutesOf(start: string, end: string): number {
  const ms = Date.parse(end) - Date.parse(start)
  return Number.isFinite(ms) && ms > 0 ? Math.round(ms / 60_000) : 0
}

const valueOf = (c: CityStat, metric: CityMetric) => (metric === 'count' ? c.recordCount : metric === 'duration' ? c.totalMinutes : c.activeDays)

export function locationStats(records: readonly LocatedInput[], metric: CityMetric, zone: string) {
  const located = records.map((r) => ({ r, place: placeOf(r) })).filter((x): x is { r: LocatedInput; place: Place } => x.place !== null)
  const coverage = records.length ? Math.round((located.length / records.length) * 100) : 0
  const groups = new Map<string, { lat: number; lng: number; n: number; minutes: number; days: Set<string>; first: string; last: string }>()
  for (const { r, place } of located) {
    if (!inChina(place)) continue
    const city = place.label || UNKNOWN_CITY
    const start = r.start_time ?? r.startTime ?? ''
    const end = r.end_time ?? r.endTime ?? ''
    const g = groups.get(city) ?? { lat: 0, lng: 0, n: 0, minutes: 0, days: new Set<string>(), first: start, last: start }
    g.lat += place.latitude
    g.lng += place.longitude
    g.n++
    g.minutes += minutesOf(start, end)
    const ms = Date.parse(start)
    if (Number.isFinite(ms)) g.days.add(dateInZone(ms, zone))
    if (start < g.first) g.first = start
    if (start > g.last) g.last = start
    groups.set(city, g)
  }
  const cities: CityStat[] = [...groups].map(([city, g]) => ({
    city, latitude: g.lat / g.n, longitude: g.lng / g.n, recordCount: g.n, totalMinutes: g.minutes, activeDays: g.days.size,
    firstSeenAt: g.first, lastSeenAt: g.last, intensity: 0,
  }))
  const top = Math.max(1, ...cities.map((c) => valueOf(c, metric)))
  for (const c of cities) c.intensity = valueOf(c, metric) / top
  cities.sort((a, b) => valueOf(b, metric) - valueOf(a, metric))
  return { located: located.length, coverage, cities }
}

export { valueOf as cityValue }

const WORLD = 256 * 2 ** 4
const MAX_LAT = 85.05112878
const CENTRE = { longitude: 104.1954, latitude: 35.8617 }

function project(longitude: number, latitude: number): { x: number; y: number } {
  const phi = (Math.max(-MAX_LAT, Math.min(MAX_LAT, latitude)) * Math.PI) / 180
  const sin = Math.sin(phi)
  return { x: ((longitude + 180) / 360) * WORLD, y: (0.5 - Math.log((1 + sin) / (1 - sin)) / (4 * Math.PI)) * WORLD }
}

const clamp = (v: number, lo: number, hi: number) => Math.min(hi, Math.max(lo, v))

/** A point's place in percent of the 1024 × 640 frame centred on China. */
export function mapPoint(longitude: number, latitude: number): { x: number; y: number } {
  const p = project(longitude, latitude)
  const c = project(CENTRE.longitude, CENTRE.latitude)
  return { x: clamp(((p.x - c.x + 512) / 1024) * 100, 2, 98), y: clamp(((p.y - c.y + 320) / 640) * 100, 3, 97) }
}

export const pointLook = (intensity: number) => ({
  scale: Number((0.72 + Math.sqrt(intensity) * 0.78).toFixed(2)),
  opacity: Number((0.48 + Math.sqrt(intensity) * 0.52).toFixed(2)),
})

export function cityValueText(c: CityStat, metric: CityMetric): string {
  const say = (key: string, values: Record<string, unknown>) => appI18n.global.t(`analytics.location.values.${key}`, values)
  if (metric === 'count') return say('count', { count: c.recordCount })
  if (metric === 'days') return say('days', { count: c.activeDays })
  const m = c.totalMinutes
  if (m < 60) return say('minutes', { minutes: m })
  return m % 60 ? say('hoursMinutes', { hours: Math.floor(m / 60), minutes: m % 60 }) : say('hours', { hours: m / 60 })
}
