// Turns quick-input text into parsed records. Every clock time is read in the user's zone on a base day
// the caller names; only the duration forms (「学习2小时」) start at the current instant.
import { getUserTimezone } from '@/core/time/userTimezone'
import { formatDuration, formatTime, resolveBaseDay } from './timeParserClock'
import { openStartOnDay, parseOpenStart } from './timeParserOpenStart'
import { adjustHourByPeriod, passesPosition, timePatterns } from './timeParserPatterns'
import { createTimeRange, expandCrossDayRecords, splitCrossDayRecord } from './timeParserRange'
import { normalizeInputTimestamps, normalizeOnDay } from './timeParserTimestamps'
import { MAX_SPAN_MS, PARSE_ERRORS, type BaseDay, type ParsedRecord, type ParserDay } from './timeParserTypes'

export type { BaseDay, ParsedRecord, TimeRange } from './timeParserTypes'
export { MAX_SPAN_MS, PARSE_ERRORS, PERIOD_WORDS } from './timeParserTypes'
export { timePatterns, type TimePattern } from './timeParserPatterns'
export {
  adjustHourByPeriod,
  createTimeRange,
  expandCrossDayRecords,
  formatDuration,
  formatTime,
  normalizeInputTimestamps,
  parseOpenStart,
  splitCrossDayRecord,
}

function anyPatternFits(text: string): boolean {
  return timePatterns.some(({ pattern }) => {
    const match = pattern.exec(text)
    return match !== null && passesPosition(text, match)
  })
}

function parseOnDay(original: string, start: ParserDay): ParsedRecord {
  const { text: normalized, day } = normalizeOnDay(original.trim(), start)
  const text = normalized.trim()
  const none = { original, startTime: null, endTime: null, duration: 0, isValid: false }
  if (!text) return { ...none, content: '', error: PARSE_ERRORS.empty }

  for (const entry of timePatterns) {
    const match = entry.pattern.exec(text)
    if (!match || !passesPosition(text, match)) continue
    let range
    try {
      range = entry.read(match, day)
    } catch (error) {
      console.warn('时间解析错误:', error)
      continue
    }
    const { startTime, endTime } = range
    const content = text.replace(match[0], '').trim()
    const read = { original, startTime, endTime, content, duration: range.duration, isValid: false }
    if (!content) return { ...read, error: PARSE_ERRORS.noContent }
    if (!(endTime.getTime() > startTime.getTime())) return { ...read, error: PARSE_ERRORS.endBeforeStart }
    const duration = Math.round((endTime.getTime() - startTime.getTime()) / 60_000)
    if (!range.isCrossDay) {
      // A span of days is a typing slip (「99999小时」); stored, it would overlap everything after it.
      if (endTime.getTime() - startTime.getTime() > MAX_SPAN_MS) return { ...read, error: PARSE_ERRORS.tooLong }
      return { ...read, duration, isValid: true, isCrossDayRecord: false }
    }
    // Split at midnight, each part lies within its own day.
    const splitRecords = splitCrossDayRecord(startTime, endTime, content, original, day.zone)
    return { ...read, duration, isValid: true, isCrossDayRecord: true, splitRecords }
  }

  const open = openStartOnDay(text, day)
  if (open) return { ...none, ...open, error: PARSE_ERRORS.openStart, openStart: true }
  return { ...none, content: text, error: PARSE_ERRORS.unrecognised }
}

/** One record text (its lines joined by line feeds) as a parsed record. */
export function parseTimeRecord(text: string, base?: BaseDay, zone: string = getUserTimezone()): ParsedRecord {
  return parseOnDay(text, resolveBaseDay(base, zone))
}

/** Whether a line opens a new record: it holds a time span where a record's time may stand. */
export function hasValidTimePatternAtStart(line: string): boolean {
  // The base day only matters to readers, which do not run here.
  const { text } = normalizeOnDay(line.trim(), resolveBaseDay(undefined, 'UTC'))
  const trimmed = text.trim()
  return trimmed !== '' && anyPatternFits(trimmed)
}

/** Groups lines into record texts: a timed line opens a record, the lines after it continue it. */
export function preprocessMultilineInput(text: string): string[] {
  const records: string[] = []
  let current: string[] | null = null
  for (const line of text.split('\n').map((l) => l.trim())) {
    if (!line) continue
    if (hasValidTimePatternAtStart(line)) {
      if (current) records.push(current.join('\n').trim())
      current = [line]
    } else if (current) {
      current.push(line)
    } else {
      records.push(line)
    }
  }
  if (current) records.push(current.join('\n').trim())
  return records
}

/** Every record of a text; spans across midnight come back as their two day parts. */
export function parseMultipleRecords(text: string, base?: BaseDay, zone: string = getUserTimezone()): ParsedRecord[] {
  const day = resolveBaseDay(base, zone)
  return expandCrossDayRecords(preprocessMultilineInput(text).map((record) => parseOnDay(record, day)))
}

export const timeParser = Object.freeze({
  parseMultipleRecords,
  preprocessMultilineInput,
  parseTimeRecord,
  hasValidTimePatternAtStart,
  normalizeInputTimestamps,
  parseOpenStart,
  createTimeRange,
  splitCrossDayRecord,
  expandCrossDayRecords,
  adjustHourByPeriod,
  formatTime,
  formatDuration,
  timePatterns,
})
