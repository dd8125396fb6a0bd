// The quick input's live preview: one row per record the parser reads from the typed lines, with its
// tags, its faults and whether it can be saved. Pure: the texts come from the caller's translator.
import '../captureTexts'
import { getUserTimezone } from '@/core/time/userTimezone'
import { KeywordTagger } from '../tags/keywordTagger'
import { stripTagMarks, type HierarchicalTag } from '../tags/tagPaths'
import { formatDuration, formatTime, parseMultipleRecords, type ParsedRecord } from '../parser/timeParser'
import { startDate } from '../records/recordOrder'

export type Translate = (key: string, params?: Record<string, unknown>) => string

export const CONTENT_LIMIT = 500
export const CONTENT_WARNING = 400

export interface PreviewRow {
  original: string
  /** "HH:MM - HH:MM" in the user's zone. */
  timeRange: string
  /** The start's date ("YYYY-MM-DD") in the user's zone, or "". */
  date: string
  content: string
  duration: string
  tags: string[]
  hierarchicalTags: HierarchicalTag[]
  newTags: string[]
  isValid: boolean
  error?: string
  startTime: Date | null
  endTime: Date | null
  contentLength: number
  isWarning?: boolean
  warningMessage?: string
  isTooLong?: boolean
  openStart?: boolean
}

export type RowKind = 'ready' | 'draft' | 'issue'

const NO_TAGS = { tags: [], hierarchicalTags: [], newTags: [] }

function timeRangeOf(record: ParsedRecord, zone: string): string {
  if (!record.startTime) return ''
  const start = formatTime(record.startTime, zone)
  return record.endTime ? `${start} - ${formatTime(record.endTime, zone)}` : start
}

function rowOf(record: ParsedRecord, registry: readonly string[], zone: string, t: Translate): PreviewRow {
  const count = record.content.length
  const base = {
    original: record.original,
    timeRange: timeRangeOf(record, zone),
    date: record.startTime ? startDate({ start_time: record.startTime.toISOString() }, zone) : '',
    content: record.content,
    duration: formatDuration(record.duration),
    startTime: record.startTime,
    endTime: record.endTime,
    contentLength: count,
  }
  if (count > CONTENT_LIMIT) {
    return { ...base, ...NO_TAGS, isValid: false, isTooLong: true, error: t('timeRecord.input.tooLong', { count }) }
  }
  if (record.isValid) {
    const tags = KeywordTagger.generateTags(record.content, registry)
    if (!stripTagMarks(record.content)) return { ...base, ...tags, isValid: false, error: t('timeRecord.input.contentOnly') }
    if (count <= CONTENT_WARNING) return { ...base, ...tags, isValid: true }
    return { ...base, ...tags, isValid: true, isWarning: true, warningMessage: t('timeRecord.input.contentWarning', { count }) }
  }
  if (record.openStart && record.startTime) {
    const time = formatTime(record.startTime, zone)
    return { ...base, ...NO_TAGS, isValid: false, openStart: true, error: t('timeRecord.input.openStart', { time }) }
  }
  return { ...base, ...NO_TAGS, isValid: false, error: record.error }
}

/** The preview rows of a text typed for a day ("YYYY-MM-DD" in the user's zone). */
export function buildPreviewRows(
  text: string,
  day: string,
  registry: readonly string[],
  t: Translate,
  zone: string = getUserTimezone(),
): PreviewRow[] {
  if (!text.trim()) return []
  return parseMultipleRecords(text, day, zone).map((record) => rowOf(record, registry, zone, t))
}

export function rowKind(row: PreviewRow): RowKind {
  if (row.isValid) return 'ready'
  const sound = row.startTime !== null && row.endTime !== null && row.endTime.getTime() > row.startTime.getTime()
  return !row.isTooLong && sound && !stripTagMarks(row.content) ? 'draft' : 'issue'
}

export const isSingleOpenStart = (rows: readonly PreviewRow[]) => rows.length === 1 && rows[0]!.openStart === true

/** Whether anything of the text can be saved: a valid row, or one open start to run. */
export function hasSomethingToSave(rows: readonly PreviewRow[]): boolean {
  return rows.some((row) => row.isValid) || isSingleOpenStart(rows)
}

// A line that starts like a time range, after an optional date.
const TIMED_LINE = /^\s*(?:\d{4}[-/]\d{1,2}[-/]\d{1,2}\s*)?(?:\d{1,2}[:：]\d{2}|\d{4})\s*[-—–~～至]/

/** Free text with nothing to save and no line that starts with a time range: a job for the AI assistant. */
export function isNaturalMode(text: string, rows: readonly PreviewRow[]): boolean {
  if (!text.trim() || hasSomethingToSave(rows)) return false
  return !text.split('\n').some((line) => TIMED_LINE.test(line))
}

/** The catalogue key of the line that heads the preview. */
export function previewHeadlineKey(text: string, rows: readonly PreviewRow[]): string {
  if (isSingleOpenStart(rows)) return 'timeRecord.preview.openStartOnly'
  if (isNaturalMode(text, rows)) return 'timeRecord.canvas.naturalDraft'
  const kinds = rows.map(rowKind)
  const ready = kinds.filter((k) => k === 'ready').length
  if (ready > 0 && ready < kinds.length) return 'timeRecord.canvas.partialPreview'
  if (ready > 0) return 'timeRecord.canvas.readyPreview'
  if (kinds.length > 0 && kinds.every((k) => k === 'draft')) return 'timeRecord.canvas.timeSelected'
  return 'timeRecord.canvas.reviewInput'
}

/** The tags a ready row shows: "#" and its paths, else its flat tags. */
export function rowTagLabels(row: PreviewRow): string[] {
  const paths = row.hierarchicalTags.map((tag) => `#${tag.full}`)
  return paths.length > 0 ? paths : row.tags.map((tag) => `#${tag}`)
}
