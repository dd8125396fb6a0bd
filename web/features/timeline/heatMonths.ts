// The heat map's months and the window's totals from the held records.
import { getUserTimezone } from '@/core/time/userTimezone'
import { daysInMonth } from '@/core/time/wallClock'
import { startDate } from '@/features/capture/records/recordOrder'
import type { StoreRecord } from '@/features/capture/records/recordWire'
import { recordMinutes } from './dayMinutes'
import { dayScore, heatLevel, heatThresholds } from './heatLevels'
import { windowMonths, type HeatWindow } from './heatWindow'
import { isoDate, weekdayLabel } from './timelineDates'

export interface HeatDay {
  date: string
  dayNumber: number
  fullDate: string
  activityLevel: string
  tooltip: string
  hours: number
  recordCount: number
}

export interface HeatMonth {
  key: string
  year: number
  month: number
  name: string
  days: HeatDay[]
}

export interface DayTotals {
  count: number
  minutes: number
}

export function totalsByDay(records: readonly StoreRecord[], zone = getUserTimezone()): Map<string, DayTotals> {
  const byDay = new Map<string, DayTotals>()
  for (const r of records) {
    const day = startDate(r, zone)
    if (!day) continue
    const t = byDay.get(day) ?? { count: 0, minutes: 0 }
    t.count++
    t.minutes += recordMinutes(r)
    byDay.set(day, t)
  }
  return byDay
}

export function buildHeatMonths(window: HeatWindow, byDay: ReadonlyMap<string, DayTotals>, themeOf: (date: string) => string | null): HeatMonth[] {
  const thresholds = heatThresholds([...byDay.values()].map((t) => dayScore(t.minutes / 60, t.count)))
  return windowMonths(window).map(({ year, month }) => ({
    key: `${year}-${String(month).padStart(2, '0')}`,
    year,
    month,
    name: `${month}月`,
    days: Array.from({ length: daysInMonth(year, month) }, (_, i) => {
      const date = isoDate(year, month, i + 1)
      const t = byDay.get(date) ?? { count: 0, minutes: 0 }
      const hours = t.minutes / 60
      const theme = themeOf(date)
      const fullDate = `${year}年${month}月${i + 1}日`
      return {
        date,
        dayNumber: i + 1,
        fullDate,
        activityLevel: `activity-level-${heatLevel(dayScore(hours, t.count), thresholds)}`,
        tooltip: `${fullDate} (${weekdayLabel(date)}): ${t.count} 条记录，${hours.toFixed(1)} 小时${theme ? `\n${theme}` : ''}`,
        hours,
        recordCount: t.count,
      }
    }),
  }))
}

export function windowTotals(months: readonly HeatMonth[]) {
  const days = months.flatMap((m) => m.days)
  return {
    totalRecords: days.reduce((s, d) => s + d.recordCount, 0),
    totalHours: days.reduce((s, d) => s + d.hours, 0),
    activeDays: days.filter((d) => d.recordCount > 0).length,
  }
}

/** The grid: days padded to whole Monday-first weeks, with each month's label at its first column. */
export function heatGrid(months: readonly HeatMonth[]) {
  const days = months.flatMap((m) => m.days)
  if (!days.length) return { cells: [] as Array<HeatDay | null>, weeks: 0, labels: [] as Array<{ name: string; column: number }>, longestStreak: 0 }
  const lead = (new Date(`${days[0]!.date}T00:00:00Z`).getUTCDay() + 6) % 7
  const cells: Array<HeatDay | null> = [...Array<null>(lead).fill(null), ...days]
  while (cells.length % 7) cells.push(null)
  const labels = months.map((m) => ({ name: m.name, column: Math.floor((cells.indexOf(m.days[0]!)) / 7) }))
  let longest = 0
  let run = 0
  for (const d of days) {
    run = d.recordCount > 0 ? run + 1 : 0
    longest = Math.max(longest, run)
  }
  return { cells, weeks: cells.length / 7, labels, longestStreak: longest }
}

/** The last 182 days as 26 weekly bars: 4 + hours / largest × 14 px, 2 for an empty week. */
export function weeklyBars(months: readonly HeatMonth[]): number[] {
  const days = months.flatMap((m) => m.days).slice(-182)
  const weeks = Array.from({ length: 26 }, (_, i) => days.slice(i * 7, i * 7 + 7).reduce((s, d) => s + d.hours, 0))
  const largest = Math.max(...weeks)
  return weeks.map((h) => (h > 0 && largest > 0 ? 4 + (h / largest) * 14 : 2))
}
