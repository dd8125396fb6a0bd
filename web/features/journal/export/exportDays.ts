// Days of an export: records grouped by the day they start on in the user's zone, reviews by their
// date, each day under its zh-CN key ("2025/3/5"), newest first.
import { getUserTimezone } from '@/core/time/userTimezone'
import { zoneWallMs } from '@/core/time/zoneClock'
import type { ExportData, ExportRecord, ExportReview, ExportTheme } from './exportData'

export interface ExportDay {
  key: string
  /** "YYYY-MM-DD" */
  date: string
  records: ExportRecord[]
  review: ExportReview | null
  theme: ExportTheme | null
}

const LEVEL_NAMES: Record<number, string> = { 1: '重大', 2: '纪念', 3: '有意义' }
export const levelName = (level: number | null | undefined) => LEVEL_NAMES[level ?? 0] ?? '普通'

const pad = (n: number) => String(n).padStart(2, '0')

/** "YYYY-MM-DD" → "2025/3/5"; anything else as it stands. */
export function dayKeyOf(date: string): string {
  const m = /^(\d{4})-(\d{2})-(\d{2})/.exec(date)
  return m ? `${Number(m[1])}/${Number(m[2])}/${Number(m[3])}` : date
}

/** "2025/3/5" → "2025-03-05"; null when it is not such a key. */
export function isoOfKey(key: string): string | null {
  const m = /^(\d{4})\/(\d{1,2})\/(\d{1,2})$/.exec(key)
  return m ? `${m[1]}-${pad(Number(m[2]))}-${pad(Number(m[3]))}` : null
}

/** The wall clock of an instant in the user's zone, as "YYYY-MM-DD" and "HH:MM". */
export function wallOf(instant: string, zone = getUserTimezone()): { date: string; time: string } {
  const ms = Date.parse(instant)
  if (Number.isNaN(ms)) return { date: '', time: '--:--' }
  const wall = new Date(zoneWallMs(ms, zone))
  return {
    date: `${wall.getUTCFullYear()}-${pad(wall.getUTCMonth() + 1)}-${pad(wall.getUTCDate())}`,
    time: `${pad(wall.getUTCHours())}:${pad(wall.getUTCMinutes())}`,
  }
}

export function recordMinutes(r: Pick<ExportRecord, 'start_time' | 'end_time'>): number {
  const ms = Date.parse(r.end_time) - Date.parse(r.start_time)
  return Number.isFinite(ms) ? Math.max(0, Math.round(ms / 60_000)) : 0
}

export function themeOf(themes: ExportData['themes'], key: string): ExportTheme | null {
  const found = themes[key] ?? themes[isoOfKey(key) ?? '']
  return found?.theme ? found : null
}

export function groupDays(data: ExportData, zone = getUserTimezone()): ExportDay[] {
  const days = new Map<string, ExportDay>()
  const dayOf = (date: string) => {
    const key = dayKeyOf(date)
    let day = days.get(key)
    if (!day) days.set(key, (day = { key, date, records: [], review: null, theme: themeOf(data.themes, key) }))
    return day
  }
  for (const r of data.timeRecords) {
    const { date } = wallOf(r.start_time, zone)
    if (date) dayOf(date).records.push(r)
  }
  for (const review of data.reviews) if (review?.date) dayOf(review.date.slice(0, 10)).review = review
  return [...days.values()].sort((a, b) => b.date.localeCompare(a.date))
}

/** The report's title: with exactly one day its theme, or its key and " 时间记录与复盘". */
export function reportTitle(days: readonly ExportDay[]): string {
  if (days.length !== 1) return '时间记录与复盘报告'
  const [day] = days
  return day!.theme?.theme || `${day!.key} 时间记录与复盘`
}

export const dayTitle = (day: ExportDay) => (day.theme ? `${day.theme.theme} (${day.key})` : day.key)

export function totalMinutes(records: readonly ExportRecord[]): { hours: number; minutes: number } {
  const total = records.reduce((sum, r) => sum + recordMinutes(r), 0)
  return { hours: Math.floor(total / 60), minutes: total % 60 }
}
