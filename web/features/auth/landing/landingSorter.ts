// The landing page's AI-sorter demo: mixed notes become time records, todos and inbox items.
import { interpretSentence, type DemoBlock } from './landingInterpreter'

export type SortedNote =
  | { bucket: 'record'; line: string; block: DemoBlock }
  | { bucket: 'todo'; line: string; text: string; note: string | null }
  | { bucket: 'inbox'; line: string; text: string }

/** 08:00: where the sorter's guessed records start. */
export const SORT_CURSOR = 480

const FUTURE = /明天|后天|下周|周[一二三四五六日天末]|星期[一二三四五六日天]|记得|要|得|tomorrow|next week|remember/i
const PAST = /刚|开了|上午.*了|\bjust\b/i
const KEEPSAKE = /记得|买|礼物|remember|buy|gift/i
const DATE_PHRASE = /(?:明天|后天|下周.|周[一二三四五六日天末]|星期[一二三四五六日天])(?:上午|下午|晚上)?(?:\d{1,2}点)?|(?:tomorrow|next week)(?: morning| afternoon| evening)?(?: at \d{1,2}(?::\d{2})?\s*(?:am|pm)?)?/i

export function splitNotes(text: string): string[] {
  return text.split(/[\n;；]/).map((l) => l.trim()).filter(Boolean)
}

export function sortNote(line: string, cursor: number, locale: string): SortedNote {
  if (FUTURE.test(line) && !PAST.test(line)) {
    if (KEEPSAKE.test(line) && !/\d|点/.test(line)) {
      return { bucket: 'inbox', line, text: line.replace(/^(?:周末)?记得/, '').trim() || line }
    }
    const phrase = DATE_PHRASE.exec(line)?.[0] ?? null
    const text = (phrase ? line.replace(phrase, '') : line).trim().replace(/^和/, '').trim()
    return { bucket: 'todo', line, text: text || line, note: phrase }
  }
  return { bucket: 'record', line, block: interpretSentence(line, cursor, locale)! }
}

/** Sorts every note in order; each record moves the cursor to its end when that is later. */
export function sortNotes(text: string, locale: string): SortedNote[] {
  let cursor = SORT_CURSOR
  return splitNotes(text).map((line) => {
    const note = sortNote(line, cursor, locale)
    if (note.bucket === 'record') cursor = Math.max(cursor, note.block.end)
    return note
  })
}
