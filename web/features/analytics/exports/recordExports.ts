// The period's records as CSV, JSON or Markdown, one file or one file per day; days and clock times are
// the user's zone. Reviews come as a map of day ("YYYY-MM-DD") → plain text, empty ones left out.
import type { StoreRecord } from '@/features/capture/records/timeRecord.store'
import { parseTimeValue } from '@/core/time/offsetRule'
import { dateInZone } from '../analyticsPeriods'

export type RecordFormat = 'csv' | 'json' | 'markdown'

export interface RecordGroup {
  /** zh-CN date text of the records' start. */
  date: string
  /** The first record's day, which picks the group's review. */
  day: string
  records: StoreRecord[]
}

export const CSV_HEADER = '日期,开始时间,结束时间,内容,标签,时长(分钟)'
export const BOM = '\uFEFF'

export const recordMinutes = (r: StoreRecord) =>
  Math.round((parseTimeValue(r.end_time) - parseTimeValue(r.start_time)) / 60_000)

const dateText = (iso: string, zone: string) => new Date(parseTimeValue(iso)).toLocaleDateString('zh-CN', { timeZone: zone })
export const clockText = (iso: string, zone: string) =>
  new Date(parseTimeValue(iso)).toLocaleTimeString('zh-CN', { timeZone: zone, hour: '2-digit', minute: '2-digit', hourCycle: 'h23' })

/** A CSV field in double quotes, inner quotes doubled. */
export const quoted = (text: string) => `"${text.replace(/"/g, '""')}"`

/** Records sharing their start date, in order of first appearance. */
export function groupRecords(records: readonly StoreRecord[], zone: string): RecordGroup[] {
  const groups = new Map<string, RecordGroup>()
  for (const r of records) {
    const date = dateText(r.start_time, zone)
    let group = groups.get(date)
    if (!group) groups.set(date, (group = { date, day: dateInZone(parseTimeValue(r.start_time), zone), records: [] }))
    group.records.push(r)
  }
  return [...groups.values()]
}

const csvLine = (r: StoreRecord, zone: string) =>
  [dateText(r.start_time, zone), clockText(r.start_time, zone), clockText(r.end_time, zone), quoted(r.content ?? ''), quoted((r.tags ?? []).join(', ')), recordMinutes(r)].join(',')

const oneLine = (text: string) => text.replace(/\r?\n/g, ' ')

export function recordsCsv(groups: readonly RecordGroup[], reviews: ReadonlyMap<string, string>, zone: string): string {
  const lines = [CSV_HEADER, ...groups.flatMap((g) => g.records.map((r) => csvLine(r, zone)))]
  const reviewed = groups.filter((g) => reviews.get(g.day))
  if (reviewed.length) lines.push('', '# 复盘笔记', '日期,内容', ...reviewed.map((g) => `${g.date},${quoted(oneLine(reviews.get(g.day)!))}`))
  return lines.join('\n')
}

const jsonRecord = (r: StoreRecord, zone: string) => ({
  id: r.id, date: dateText(r.start_time, zone), startTime: r.start_time, endTime: r.end_time, content: r.content, tags: r.tags, duration: recordMinutes(r),
})

export function recordsJson(groups: readonly RecordGroup[], reviews: ReadonlyMap<string, string>, zone: string, now: Date): string {
  const records = groups.flatMap((g) => g.records)
  const daily: Record<string, string> = {}
  for (const g of groups) if (reviews.get(g.day)) daily[g.day] = reviews.get(g.day)!
  const body: Record<string, unknown> = { exportDate: now.toISOString(), recordsCount: records.length, records: records.map((r) => jsonRecord(r, zone)) }
  if (Object.keys(daily).length) body.dailyReviews = daily
  return JSON.stringify(body, null, 2)
}

const hoursMinutes = (minutes: number) => `${Math.floor(minutes / 60)}小时${minutes % 60}分钟`
const groupMinutes = (g: RecordGroup) => g.records.reduce((s, r) => s + recordMinutes(r), 0)

function markdownRecords(g: RecordGroup, zone: string): string[] {
  return g.records.flatMap((r) => {
    const lines = [`- **${clockText(r.start_time, zone)} - ${clockText(r.end_time, zone)}** (${recordMinutes(r)}分钟)`, `  ${r.content ?? ''}`]
    if (r.tags?.length) lines.push(`  标签: ${r.tags.map((t) => `\`${t}\``).join(', ')}`)
    lines.push('')
    return lines
  })
}

export function recordsMarkdown(groups: readonly RecordGroup[], reviews: ReadonlyMap<string, string>, zone: string, now: Date): string {
  const count = groups.reduce((s, g) => s + g.records.length, 0)
  const lines = ['# 时间记录报告', '', `导出时间: ${now.toLocaleString('zh-CN', { timeZone: zone, hourCycle: 'h23' })}`, `记录总数: ${count} 条`, '']
  for (const g of groups) {
    lines.push(`## ${g.date}`, '', `**当日总时长**: ${hoursMinutes(groupMinutes(g))}`, '', ...markdownRecords(g, zone))
    const review = reviews.get(g.day)
    if (review) lines.push('### 复盘笔记', '', review, '')
    lines.push('')
  }
  return lines.join('\n')
}

export interface ZipEntry {
  name: string
  content: string
}

/** One file per day, named by the day with "/" turned into "-"; CSVs start with a byte-order mark. */
export function recordZipEntries(format: RecordFormat, groups: readonly RecordGroup[], reviews: ReadonlyMap<string, string>, zone: string, now: Date): ZipEntry[] {
  return groups.map((g) => {
    const base = g.date.replaceAll('/', '-')
    const review = reviews.get(g.day)
    if (format === 'csv') {
      const lines = [CSV_HEADER, ...g.records.map((r) => csvLine(r, zone))]
      if (review) lines.push('', '# 复盘笔记', quoted(review))
      return { name: `${base}.csv`, content: BOM + lines.join('\n') }
    }
    if (format === 'json') {
      const body: Record<string, unknown> = { exportDate: now.toISOString(), date: g.date, recordsCount: g.records.length, records: g.records.map((r) => jsonRecord(r, zone)) }
      if (review) body.review = review
      return { name: `${base}.json`, content: JSON.stringify(body, null, 2) }
    }
    const lines = [`# ${g.date} 时间记录`, '', `**当日总时长**: ${hoursMinutes(groupMinutes(g))}`, `**记录数**: ${g.records.length} 条`, '', ...markdownRecords(g, zone)]
    if (review) lines.push('### 复盘笔记', '', review)
    return { name: `${base}.md`, content: lines.join('\n') }
  })
}

export function recordsFile(format: RecordFormat, groups: readonly RecordGroup[], reviews: ReadonlyMap<string, string>, zone: string, now: Date): { content: string; mime: string; ext: string } {
  if (format === 'csv') return { content: recordsCsv(groups, reviews, zone), mime: 'text/csv;charset=utf-8;', ext: 'csv' }
  if (format === 'json') return { content: recordsJson(groups, reviews, zone, now), mime: 'application/json', ext: 'json' }
  return { content: recordsMarkdown(groups, reviews, zone, now), mime: 'text/markdown', ext: 'md' }
}
