// Whether the rows of an assistant draft are already held: the same span and content, or any overlap.
import type { TimeRecord } from '../model'
import { parseInstant } from '../zoneTime'

export interface Conflict { index: number; duplicate: boolean; count: number }

export function recordConflicts(rows: unknown[], held: TimeRecord[]): { value: Conflict[] } | { message: string } {
  const spans = held.map(r => ({ start: Date.parse(r.startTime), end: Date.parse(r.endTime), content: r.content.trim() }))
  const value: Conflict[] = []
  for (const [index, row] of rows.entries()) {
    const r = row as { startTime?: unknown; endTime?: unknown; content?: unknown } | null
    const start = parseInstant(r?.startTime)
    const end = parseInstant(r?.endTime)
    if (start === null || end === null || !(end > start)) return { message: `第${index + 1}条记录的时间无效` }
    if (r?.content !== undefined && typeof r.content !== 'string') return { message: `第${index + 1}条记录的内容必须是文本` }
    const content = typeof r?.content === 'string' ? r.content.trim() : ''
    const overlapping = spans.filter(s => s.start < end && start < s.end)
    value.push({
      index,
      duplicate: overlapping.some(s => s.start === start && s.end === end && s.content === content),
      count: overlapping.length,
    })
  }
  return { value }
}
