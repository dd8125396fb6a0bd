// The review image card's geometry, without a canvas: the size table, wrapping and the height.
import { reviewPlainText } from './reviewHtml'

export const CARD = {
  width: 1080,
  minHeight: 1920,
  margin: 86,
  dateBaseline: 112,
  dateFontSize: 41,
  ruleY: 174,
  textTop: 268,
  footerHeight: 240,
  extraBelowText: 60,
  previewWidth: 500,
} as const
export const TEXT_WIDTH = CARD.width - 2 * CARD.margin
const WEEKDAYS = ['周日', '周一', '周二', '周三', '周四', '周五', '周六']

export interface CardTextSize {
  fontSize: number
  lineHeight: number
}

export interface CardLayout extends CardTextSize {
  /** The wrapped rows of each line of the text. */
  lines: string[][]
  gap: number
  height: number
}

export type MeasureText = (text: string, fontSize: number) => number

export function cardTextSize(characters: number): CardTextSize {
  if (characters <= 80) return { fontSize: 54, lineHeight: 90 }
  if (characters <= 200) return { fontSize: 46, lineHeight: 76 }
  return { fontSize: 38, lineHeight: 64 }
}

export const cardPlainText = reviewPlainText

/** Wraps by code point, so an emoji or other astral character is never cut in half. */
export function wrapLine(line: string, fits: (text: string) => boolean): string[] {
  const rows: string[] = []
  let row = ''
  for (const char of line) {
    if (row && !fits(row + char)) {
      rows.push(row)
      row = char
    } else row += char
  }
  if (row) rows.push(row)
  return rows
}

export function layoutCard(text: string, measure: MeasureText): CardLayout {
  const size = cardTextSize([...text].length)
  const gap = Math.round(size.lineHeight * 0.35)
  if (!text.trim()) return { ...size, lines: [], gap, height: CARD.minHeight }
  const fits = (candidate: string) => measure(candidate, size.fontSize) <= TEXT_WIDTH
  const lines = text.split('\n').map((line) => (line.trim() ? wrapLine(line, fits) : []))
  const textHeight = lines.reduce((sum, rows) => sum + rows.length * size.lineHeight, 0) + gap * (lines.length - 1)
  const height = Math.max(CARD.minHeight, CARD.textTop + textHeight + CARD.footerHeight + CARD.extraBelowText)
  return { ...size, lines, gap, height }
}

/** "2025年3月5日  周三": the day is a calendar day, so no zone can move it. */
export function cardDateText(date: string): string {
  const [y, m, d] = date.split('-').map(Number) as [number, number, number]
  const weekday = WEEKDAYS[new Date(Date.UTC(y, m - 1, d)).getUTCDay()]
  return `${y}年${m}月${d}日  ${weekday}`
}

export function cardFileName(date: string): string {
  return `溪笺_${date.replaceAll('-', '')}.png`
}
