// Grouping and wording of the records linked to a todo.
import '../todoTexts'
import { appI18n } from '@/core/i18n/appI18n'
import type { ApiTimeRecord } from '@/core/api/services/recordsApi'

const WEEKDAYS = ['sun', 'mon', 'tue', 'wed', 'thu', 'fri', 'sat']
const say = (key: string, values: Record<string, unknown>) => appI18n.global.t(`todo.linked.${key}`, values)
const TAG_PALETTE = ['#1f77b4', '#ff7f0e', '#2ca02c', '#d62728', '#9467bd', '#8c564b', '#e377c2']

export const minutesOf = (r: ApiTimeRecord) => Math.max(0, Math.round((Date.parse(r.endTime) - Date.parse(r.startTime)) / 60_000))

/** "45分钟", "2小时", "1小时30分钟". */
export function durationText(minutes: number): string {
  if (minutes < 60) return say('minutes', { minutes })
  const [hours, rest] = [Math.floor(minutes / 60), minutes % 60]
  return rest ? say('hoursMinutes', { hours, minutes: rest }) : say('hours', { hours })
}

const localDay = (ms: number) => {
  const d = new Date(ms)
  return `${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, '0')}-${String(d.getDate()).padStart(2, '0')}`
}

export function dayHeading(day: string, now = Date.now()): string {
  const [y, m, d] = day.split('-').map(Number) as [number, number, number]
  if (day === localDay(now)) return say('today', { month: m, day: d })
  if (day === localDay(now - 86_400_000)) return say('yesterday', { month: m, day: d })
  const weekday = appI18n.global.t(`todo.linked.weekdays.${WEEKDAYS[new Date(y, m - 1, d).getDay()]}`)
  return say('otherDay', { year: y, month: m, day: d, weekday })
}

export interface RecordGroup {
  day: string
  heading: string
  records: ApiTimeRecord[]
  minutes: number
}

/** Newest first, grouped by local day. */
export function groupRecords(records: readonly ApiTimeRecord[], now = Date.now()): RecordGroup[] {
  const sorted = [...records].sort((a, b) => Date.parse(b.startTime) - Date.parse(a.startTime))
  const groups: RecordGroup[] = []
  for (const record of sorted) {
    const day = localDay(Date.parse(record.startTime))
    let group = groups.at(-1)
    if (!group || group.day !== day) groups.push((group = { day, heading: dayHeading(day, now), records: [], minutes: 0 }))
    group.records.push(record)
    group.minutes += minutesOf(record)
  }
  return groups
}

/** The user's colour for the tag or its root, else a palette colour by a 32-bit hash of the root. */
export function recordTagColor(tag: string, colors: Record<string, string>): string {
  const root = tag.split('/')[0]!
  const own = colors[tag] ?? colors[root]
  if (own) return own
  let h = 0
  for (const ch of root) h = (ch.codePointAt(0)! + h * 31) | 0
  return TAG_PALETTE[Math.abs(h) % TAG_PALETTE.length]!
}
