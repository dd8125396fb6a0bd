// The running ("进行中") record kept in the user's settings: reading it, its card label, and the
// records that finishing it creates.
import '../captureTexts'
import { parseTimeValue } from '@/core/time/offsetRule'
import { zoneWallMs } from '@/core/time/zoneClock'
import type { Translate } from './homePreview'
import { KeywordTagger } from '../tags/keywordTagger'
import { startDate } from '../records/recordOrder'
import type { NewStoreRecord } from '../records/recordWire'
import { stripTagMarks } from '../tags/tagPaths'
import { formatTime, parseMultipleRecords } from '../parser/timeParser'

export interface OpenRecord {
  content: string
  startTime: string
  createdAt?: string
}

export const MIN_FINISH_MS = 60_000
export const MAX_OPEN_MS = 24 * 3_600_000

export function readOpenRecord(value: unknown): OpenRecord | null {
  const v = value as Partial<OpenRecord> | null | undefined
  if (!v || typeof v.startTime !== 'string' || typeof v.content !== 'string') return null
  return Number.isNaN(parseTimeValue(v.startTime)) ? null : (v as OpenRecord)
}

export const openStartMs = (open: OpenRecord) => parseTimeValue(open.startTime)

export const isOverlong = (open: OpenRecord, now: Date) => now.getTime() - openStartMs(open) > MAX_OPEN_MS

/** The catalogue key that refuses finishing at `end`, or null when it may finish. */
export function finishRefusal(open: OpenRecord, end: Date): string | null {
  const elapsed = end.getTime() - openStartMs(open)
  if (elapsed < MIN_FINISH_MS) return 'timeRecord.open.tooShort'
  if (elapsed > MAX_OPEN_MS) return 'timeRecord.open.tooLong'
  return null
}

/** "进行中 · {start} 开始 · 已 {elapsed}", the start with its date when it began on another day. */
export function openRecordLabel(open: OpenRecord, now: Date, zone: string, t: Translate): string {
  const startMs = openStartMs(open)
  const started = new Date(startMs)
  const time = formatTime(started, zone)
  const sameDay = startDate({ start_time: open.startTime }, zone) === startDate({ start_time: now.toISOString() }, zone)
  const wall = new Date(zoneWallMs(startMs, zone))
  const start = sameDay ? time : t('timeRecord.open.startOnDay', { month: wall.getUTCMonth() + 1, day: wall.getUTCDate(), time })
  const minutes = Math.max(0, Math.floor((now.getTime() - startMs) / 60_000))
  const elapsed =
    minutes < 60
      ? t('timeRecord.open.elapsedMinutes', { minutes })
      : t('timeRecord.open.elapsedHours', { hours: Math.floor(minutes / 60), minutes: minutes % 60 })
  return t('timeRecord.open.running', { start, elapsed })
}

/** The records of the open record ended at `end`: one line parsed on its start's day, so midnight splits it. */
export function finishedRecords(open: OpenRecord, end: Date, registry: readonly string[], zone: string): NewStoreRecord[] {
  const line = `${formatTime(new Date(openStartMs(open)), zone)}-${formatTime(end, zone)} ${open.content}`
  const day = startDate({ start_time: open.startTime }, zone)
  const now = new Date().toISOString()
  return parseMultipleRecords(line, day, zone)
    .filter((r) => r.isValid && r.startTime && r.endTime)
    .map((r) => {
      const { tags, hierarchicalTags } = KeywordTagger.generateTags(r.content, registry)
      return {
        start_time: r.startTime!.toISOString(),
        end_time: r.endTime!.toISOString(),
        content: stripTagMarks(r.content) || r.content,
        tags,
        hierarchicalTags,
        original_text: r.original,
        images: [],
        rating: 0,
        todo_id: null,
        created_at: now,
      }
    })
}
