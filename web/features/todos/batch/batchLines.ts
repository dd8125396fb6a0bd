// Turning pasted lists into draft titles: one task a line, list marks removed.

export const MAX_BATCH_DRAFTS = 30
export const MAX_BATCH_INPUT = 6000

export const NO_LINES_TEXT = '没有识别到任务，请确保每个任务单独占一行。'
export const LINE_LIMIT_TEXT = `一次最多创建 ${MAX_BATCH_DRAFTS} 项，本次预览已保留前 ${MAX_BATCH_DRAFTS} 项，请把其余任务分批添加。`
export const DUPLICATE_TITLES_TEXT = '检测到同名任务，已按原清单全部保留，请在创建前确认。'

const DIGITS = '[0-9０-９]+'
// Bullets (repeated), then a check box, then "1." "1、" "1)" or "(1)" in ASCII or full width.
// "2026.12" keeps its digits: a number mark is never followed by another digit.
const LIST_MARK = new RegExp(
  `^[\\s]*(?:[-*•·][\\s]*)*(?:\\[[ xX✓✔]?\\][\\s]*)?(?:(?:${DIGITS}(?:[.、)）](?![0-9０-９]))|[(（]${DIGITS}[)）])[\\s]*)?`,
)

export function stripListMark(line: string): string {
  return line.replace(LIST_MARK, '').trim()
}

export interface BatchLines {
  titles: string[]
  /** The limit or duplicate notice, or the reason nothing was found. */
  warning: string
  error: string
}

export function parseBatchLines(text: string): BatchLines {
  const all = text
    .split(/\r\n|\r|\n/)
    .map(stripListMark)
    .filter(Boolean)
  if (all.length === 0) return { titles: [], warning: '', error: NO_LINES_TEXT }
  if (all.length > MAX_BATCH_DRAFTS) return { titles: all.slice(0, MAX_BATCH_DRAFTS), warning: LINE_LIMIT_TEXT, error: '' }
  const duplicated = new Set(all).size < all.length
  return { titles: all, warning: duplicated ? DUPLICATE_TITLES_TEXT : '', error: '' }
}
