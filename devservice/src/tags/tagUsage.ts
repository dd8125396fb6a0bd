// How often and how lately each tag path was used, for the tag management page.
import type { TimeRecord } from '../model'
import { addDays, dateInZone } from '../zoneTime'

const DAY_MS = 86_400_000
const WEEKS = 12

export interface PathUse { count180: number; count365: number; lastUsed: number; weeks: number[] }

/** Every level of each path and each flat tag a record carries. */
function pathsOf(r: TimeRecord): Set<string> {
  const paths = new Set<string>()
  for (const full of [...r.hierarchicalTags.map(t => t.full), ...r.tags]) {
    const levels = full.split('/').map(l => l.trim()).filter(Boolean)
    levels.forEach((_, i) => paths.add(levels.slice(0, i + 1).join('/')))
  }
  return paths
}

export function tagUsageOf(records: TimeRecord[], now: number, zone: string) {
  const today = dateInZone(now, zone)
  const weekday = (new Date(`${today}T00:00:00Z`).getUTCDay() + 6) % 7
  const firstMonday = addDays(today, -weekday - (WEEKS - 1) * 7)
  const usage: Record<string, PathUse> = {}
  let untaggedThisMonth = 0
  for (const r of records) {
    const start = Date.parse(r.startTime)
    const date = dateInZone(start, zone)
    const paths = pathsOf(r)
    if (paths.size === 0 && date.slice(0, 7) === today.slice(0, 7)) untaggedThisMonth++
    const age = (now - start) / DAY_MS
    const week = date >= firstMonday && date <= today
      ? Math.floor((Date.parse(`${date}T00:00:00Z`) - Date.parse(`${firstMonday}T00:00:00Z`)) / (7 * DAY_MS))
      : -1
    for (const path of paths) {
      const use = (usage[path] ??= { count180: 0, count365: 0, lastUsed: 0, weeks: Array(WEEKS).fill(0) })
      if (age <= 180) use.count180++
      if (age <= 365) use.count365++
      if (start <= now) use.lastUsed = Math.max(use.lastUsed, start)
      if (week >= 0) use.weeks[week]!++
    }
  }
  return { usage, untaggedThisMonth }
}
