// Where each piece of the day card goes; drawing is left to the canvas, measuring to a function.
import { daySpan, clockText, recordMinutes, type TimedRecord } from './dayMinutes'
import { cardRecordDuration, compactDuration } from './durationText'
import { stripTagMarks, recordTagList } from '@/features/capture/tags/tagPaths'
import type { StoreRecord } from '@/features/capture/records/recordWire'

export const CARD_WIDTH = 1080
export const CARD_MIN_HEIGHT = 1920
export const CARD_MARGIN = 86
export const CARD_FOOTER = 240
export const CARD_FONT = "'PingFang SC', 'Microsoft YaHei', 'Helvetica Neue', Arial, sans-serif"
export const RECORDS_TOP = 260
const TEXT_WIDTH = CARD_WIDTH - CARD_MARGIN * 2
const LINE_HEIGHT = 54

export type Measure = (text: string, font: string) => number

export interface CardRecord {
  timeY: number
  time: string
  duration: string
  contentY: number
  lines: string[]
  tagsY: number | null
  tags: string
  separatorY: number | null
}

export interface CardLayout {
  height: number
  summary: string
  records: CardRecord[]
}

/** Wraps character by character to the width. */
export function wrapText(text: string, width: number, measure: Measure, font: string): string[] {
  const lines: string[] = []
  let line = ''
  for (const ch of text) {
    if (ch === '\n') {
      lines.push(line)
      line = ''
      continue
    }
    if (line && measure(line + ch, font) > width) {
      lines.push(line)
      line = ch
    } else line += ch
  }
  if (line || lines.length === 0) lines.push(line)
  return lines
}

export const contentFont = `34px ${CARD_FONT}`

export function layoutCard(records: readonly StoreRecord[], zone: string, measure: Measure): CardLayout {
  if (records.length === 0) return { height: CARD_MIN_HEIGHT, summary: '今日暂无时间记录', records: [] }
  let total = 0
  let y = RECORDS_TOP
  const placed = records.map((record, i): CardRecord => {
    const minutes = recordMinutes(record)
    total += minutes
    const span = daySpan(record as TimedRecord, zone)
    y += 24
    const timeY = y
    y += 28 + 16
    const contentY = y
    const lines = wrapText(stripTagMarks(record.content).trim() || '无描述', TEXT_WIDTH, measure, contentFont)
    y += lines.length * LINE_HEIGHT + 4
    const tagList = recordTagList(record)
    const tagsY = tagList.length ? y : null
    if (tagList.length) y += 26 + 14
    y += 24
    const separatorY = i < records.length - 1 ? y : null
    if (separatorY !== null) y += 1.5 + 20
    return {
      timeY,
      time: `${clockText(span.start)} - ${clockText(span.end)}`,
      duration: cardRecordDuration(minutes),
      contentY,
      lines,
      tagsY,
      tags: tagList.map((t) => `#${t}`).join('  '),
      separatorY,
    }
  })
  return {
    height: Math.max(CARD_MIN_HEIGHT, Math.ceil(y + CARD_FOOTER + 80)),
    summary: `${records.length} 条时间记录  ·  ${compactDuration(total)}`,
    records: placed,
  }
}

/** "溪笺时间轴_20260310.png". */
export const cardFileName = (date: string) => `溪笺时间轴_${date.replace(/-/g, '')}.png`
