// The record health check's counts over a period, on the device: days, gaps and reviews in the user's zone.
import '../analyticsTexts'
import { appI18n } from '@/core/i18n/appI18n'
import { parseTimeValue } from '@/core/time/offsetRule'
import { addDays } from '@/core/time/calendarMath'
import type { StoreRecord } from '@/features/capture/records/timeRecord.store'
import { dateInZone, spanDays, type DaySpan } from '../analyticsPeriods'
import { clockText } from '../exports/recordExports'

export interface HealthStats {
  periodLabel: string
  totalDays: number
  daysWithRecords: number
  emptyDays: number
  daysUnder8Hours: number
  recordsWithoutTags: number
  daysWithoutDiary: number
  totalRecords: number
  avgDailyHours: number
}

export interface HealthDetails {
  emptyDates: string[]
  shortDays: { date: string; hours: number }[]
  untagged: { date: string; start: string; content: string }[]
  untaggedMore: boolean
  noReviewDates: string[]
}

const minutesOf = (r: StoreRecord) => Math.max(0, parseTimeValue(r.end_time) - parseTimeValue(r.start_time)) / 60_000

export function healthCounts(records: readonly StoreRecord[], span: DaySpan, reviewDays: ReadonlySet<string>, zone: string, periodLabel: string) {
  const totalDays = Math.max(1, spanDays(span))
  const byDay = new Map<string, number>()
  for (const r of records) {
    const day = dateInZone(parseTimeValue(r.start_time), zone)
    byDay.set(day, (byDay.get(day) ?? 0) + minutesOf(r))
  }
  const emptyDates: string[] = []
  for (let d = span.first, i = 0; d <= span.last && i < totalDays; d = addDays(d, 1), i++) if (!byDay.has(d)) emptyDates.push(d)
  const recorded = [...byDay.keys()].sort()
  const shortDays = recorded.filter((d) => byDay.get(d)! < 480).map((date) => ({ date, hours: Math.round((byDay.get(date)! / 60) * 10) / 10 }))
  const untaggedRecords = records.filter((r) => (r.tags?.length ?? 0) === 0 && (r.hierarchicalTags?.length ?? 0) === 0)
  const noReviewDates = recorded.filter((d) => !reviewDays.has(d))
  const minutes = [...byDay.values()].reduce((s, m) => s + m, 0)
  const stats: HealthStats = {
    periodLabel, totalDays, daysWithRecords: byDay.size, emptyDays: totalDays - byDay.size, daysUnder8Hours: shortDays.length,
    recordsWithoutTags: untaggedRecords.length, daysWithoutDiary: noReviewDates.length, totalRecords: records.length,
    avgDailyHours: byDay.size ? minutes / 60 / byDay.size : 0,
  }
  const details: HealthDetails = {
    emptyDates, shortDays, noReviewDates, untaggedMore: untaggedRecords.length > 30,
    untagged: untaggedRecords.slice(0, 30).map((r) => ({
      date: dateInZone(parseTimeValue(r.start_time), zone), start: clockText(r.start_time, zone), content: r.content?.trim() || appI18n.global.t('analytics.healthCheck.noContent'),
    })),
  }
  return { stats, details }
}

/** "{month}月{day}日（周{weekday}）" of a calendar date. */
export function dateChip(date: string): string {
  const d = new Date(`${date}T12:00:00Z`)
  const weekday = appI18n.global.t(`analytics1014.weekdays.${['sun', 'mon', 'tue', 'wed', 'thu', 'fri', 'sat'][d.getUTCDay()]}`)
  return appI18n.global.t('analytics.healthCheck.dateChip', { month: d.getUTCMonth() + 1, day: d.getUTCDate(), weekday })
}
