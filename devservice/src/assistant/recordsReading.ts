// The records mode without a model: each "HH:MM-HH:MM text" line becomes a record on the reference date
// (an end before the start is on the next day); "#tag" words become suggested tags.
import { addDays } from '../zoneTime'

export interface RecordItem {
  type: 'record'
  data: { content: string; startTime: string; endTime: string }
  suggestedTags: string[]
  source: string
}

const LINE = /^\s*(\d{1,2})[:：](\d{2})\s*[-—–~～至]\s*(\d{1,2})[:：](\d{2})\s+(.+?)\s*$/
const TAG = /(?:^|\s)#([^\s#]+)/g

const pad = (n: number) => String(n).padStart(2, '0')

function clock(hours: string, minutes: string): number | null {
  const h = Number(hours)
  const m = Number(minutes)
  return h <= 23 && m <= 59 ? h * 60 + m : null
}

export function readRecordLines(text: string, referenceDate: string): RecordItem[] {
  const items: RecordItem[] = []
  for (const line of text.split(/\r?\n/)) {
    const m = LINE.exec(line)
    if (!m) continue
    const start = clock(m[1]!, m[2]!)
    const end = clock(m[3]!, m[4]!)
    if (start === null || end === null || start === end) continue
    const rest = m[5]!
    const tags = [...rest.matchAll(TAG)].map(t => t[1]!).slice(0, 5)
    const content = rest.replace(TAG, ' ').replace(/\s+/g, ' ').trim()
    if (content === '') continue
    const endDate = end < start ? addDays(referenceDate, 1) : referenceDate
    items.push({
      type: 'record',
      data: {
        content,
        startTime: `${referenceDate} ${pad(Math.floor(start / 60))}:${pad(start % 60)}`,
        endTime: `${endDate} ${pad(Math.floor(end / 60))}:${pad(end % 60)}`,
      },
      suggestedTags: [...new Set(tags)],
      source: line.trim(),
    })
  }
  return items
}
