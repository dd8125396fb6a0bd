// The AI record draft as editable text, one record a line: "date start-end content #tag". Writing escapes
// what the reader would take for a tag; reading gives the rows back or the first line's fault.
export const PENDING_TIME = '待补充'
export const DRAFT_LINES_MAX = 30
export const ROW_TAGS_MAX = 5
const TAG_MAX = 60
const TAG_LEVELS_MAX = 3

export interface DraftRow {
  /** "YYYY-MM-DDTHH:MM" in the user's zone, or "" when not known. */
  start: string
  end: string
  content: string
  tags: string[]
}

export type DraftReading = { rows: DraftRow[] } | { error: string }

export function isValidTag(tag: string): boolean {
  if (tag.length < 1 || [...tag].length > TAG_MAX || /[#\r\n]/.test(tag)) return false
  const levels = tag.split('/')
  return levels.length <= TAG_LEVELS_MAX && levels.every((l) => l.trim() !== '')
}

const escapeContent = (content: string) => content.replace(/\r\n|\r|\n/g, ' ').replace(/\\/g, '\\\\').replace(/#/g, '\\#')
const writeTag = (tag: string) => `#${/[\s"\\]/.test(tag) ? JSON.stringify(tag) : tag}`

/** The draft text of the rows; a row's date is its start's, else its end's, else the selected date. */
export function writeDraftText(rows: readonly DraftRow[], selectedDate: string): string {
  return rows
    .map((row) => {
      const date = row.start.slice(0, 10) || row.end.slice(0, 10) || selectedDate
      const start = row.start ? row.start.slice(11, 16) : PENDING_TIME
      let end = PENDING_TIME
      if (row.end) end = row.end.slice(0, 10) === date ? row.end.slice(11, 16) : `${row.end.slice(0, 10)} ${row.end.slice(11, 16)}`
      return [`${date} ${start}-${end}`, escapeContent(row.content), ...row.tags.map(writeTag)].filter((p) => p !== '').join(' ')
    })
    .join('\n')
}

const TIME = `(\\d{1,2}[:：]\\d{2}|${PENDING_TIME})`
const DATE = '(?:(\\d{4}-\\d{2}-\\d{2})(?:\\s+|T))?'
const LINE = new RegExp(`^${DATE}${TIME}\\s*(?:-|—|–|~|～|至)\\s*${DATE}${TIME}\\s+(.*)$`)

const lineError = (n: number, text: string) => ({ error: `第 ${n} 行${text}` })
const FORMAT_TEXT = '格式不完整，请按“09:00-10:00 活动 #标签”填写，每条记录独占一行'

function completeTime(time: string): string | null {
  if (time === PENDING_TIME) return null
  const [h, m] = time.split(/[:：]/)
  return `${h!.padStart(2, '0')}:${m}`
}

/** A JSON string starting at `from` (a quote): its end index, or -1 when it never closes. */
function jsonStringEnd(text: string, from: number): number {
  for (let i = from + 1; i < text.length; i++) {
    if (text[i] === '\\') i++
    else if (text[i] === '"') return i + 1
  }
  return -1
}

/** The rest of a line split into content and tags, or the fault's text. */
function readRest(rest: string): { content: string; tags: string[] } | { fault: string } {
  let content = ''
  const tags: string[] = []
  for (let i = 0; i < rest.length; ) {
    const ch = rest[i]!
    if (ch === '\\' && (rest[i + 1] === '\\' || rest[i + 1] === '#')) {
      content += rest[i + 1]
      i += 2
      continue
    }
    if (ch !== '#' || (i > 0 && !/\s/.test(rest[i - 1]!))) {
      content += ch
      i++
      continue
    }
    let tag: string
    let next: number
    if (rest[i + 1] === '"') {
      next = jsonStringEnd(rest, i + 1)
      if (next === -1) return { fault: '标签引号格式有误' }
      try {
        tag = JSON.parse(rest.slice(i + 1, next)) as string
      } catch {
        return { fault: '标签引号格式有误' }
      }
    } else {
      next = i + 1
      while (next < rest.length && !/[\s#]/.test(rest[next]!)) next++
      tag = rest.slice(i + 1, next)
    }
    if (!isValidTag(tag)) return { fault: '标签无效' }
    if (!tags.includes(tag)) tags.push(tag)
    i = next
  }
  if (tags.length > ROW_TAGS_MAX) return { fault: `最多 ${ROW_TAGS_MAX} 个标签` }
  return { content: content.trim(), tags }
}

/** The rows of an edited draft; dates left out are the parse's reference date. */
export function readDraftText(text: string, referenceDate: string): DraftReading {
  const lines = text.split(/\r?\n/).map((l) => l.trim()).filter((l) => l !== '')
  if (lines.length > DRAFT_LINES_MAX) return { error: `一次最多保存 ${DRAFT_LINES_MAX} 条记录，请分批处理` }
  const rows: DraftRow[] = []
  for (const [index, line] of lines.entries()) {
    const n = index + 1
    const m = LINE.exec(line)
    if (!m) return lineError(n, FORMAT_TEXT)
    const [, startDate, startTime, endDate, endTime, rest] = m
    const read = readRest(rest!)
    if ('fault' in read) return lineError(n, read.fault)
    if (read.content === '') return lineError(n, '请填写活动内容')
    const day = startDate ?? referenceDate
    const start = completeTime(startTime!)
    const end = completeTime(endTime!)
    rows.push({
      start: start ? `${day}T${start}` : '',
      end: end ? `${endDate ?? day}T${end}` : '',
      content: read.content,
      tags: read.tags,
    })
  }
  return { rows }
}
