// The AI record assistant's rules around the draft text: rows from the service's answer, the checks
// before saving (each row, then rows against each other) and the reading of the conflict check.
import type { AssistantParseResult } from '@/core/api/services/assistantApi'
import { NONEXISTENT_TIME_TEXT, zoneLocalToIso } from '@/core/time/zoneConversion'
import { parseWall } from '@/core/time/wallClock'
import { DRAFT_LINES_MAX, ROW_TAGS_MAX, isValidTag, type DraftRow } from './recordDraftText'

export const MALFORMED_ANSWER_TEXT = 'AI 返回格式异常，请重新解析'
export const CONFLICT_CHECK_FAILED_TEXT = '未能完成重复检查，请重试；本次未保存'
const CONTENT_MAX = 1000
const ORIGINAL_MAX = 500
const FUTURE_GRACE_MS = 60_000
const DRAFT_TIME = /^(\d{4}-\d{2}-\d{2})[ T](\d{2}:\d{2})$/

export interface ParsedDraft {
  rows: DraftRow[]
  /** Tags the assistant proposed that the registry does not hold yet. */
  newTags: string[]
  /** The assistant's quote of the user's text, per row. */
  sources: string[]
  reply: string
}

function draftTime(value: unknown): string {
  const m = typeof value === 'string' ? DRAFT_TIME.exec(value.trim()) : null
  return m ? `${m[1]}T${m[2]}` : ''
}

function validTags(value: unknown): string[] {
  if (!Array.isArray(value)) return []
  const tags = value.filter((t): t is string => typeof t === 'string').map((t) => t.trim()).filter(isValidTag)
  return [...new Set(tags)].slice(0, ROW_TAGS_MAX)
}

/** The rows of a records-mode answer; a malformed answer gives `MALFORMED_ANSWER_TEXT`. */
export function draftFromAnswer(answer: AssistantParseResult | null | undefined): ParsedDraft | { error: string } {
  if (!answer || answer.recordsOnly !== true || !Array.isArray(answer.items) || answer.items.length > DRAFT_LINES_MAX) {
    return { error: MALFORMED_ANSWER_TEXT }
  }
  const draft: ParsedDraft = { rows: [], newTags: [], sources: [], reply: typeof answer.reply === 'string' ? answer.reply : '' }
  for (const item of answer.items) {
    if (item?.type !== 'record' || typeof item.data !== 'object' || item.data === null) continue
    const fresh = validTags(item.newSuggestedTags)
    draft.rows.push({
      start: draftTime(item.data.startTime),
      end: draftTime(item.data.endTime),
      content: typeof item.data.content === 'string' ? item.data.content.trim() : '',
      tags: [...new Set([...validTags(item.suggestedTags), ...fresh])].slice(0, ROW_TAGS_MAX),
    })
    draft.sources.push(typeof item.source === 'string' ? item.source : '')
    for (const tag of fresh) if (!draft.newTags.includes(tag)) draft.newTags.push(tag)
  }
  return draft
}

export interface RowToSave {
  startTime: string
  endTime: string
  content: string
  tags: string[]
  originalText: string
}

const rowError = (n: number, text: string) => ({ error: `第 ${n} 条：${text}` })

/** Each row checked in order, then the rows against each other; the instants are in the user's zone. */
export function rowsToSave(
  rows: readonly DraftRow[],
  options: { zone: string; now: number; sources?: readonly string[] },
): { rows: RowToSave[] } | { error: string } {
  const checked: RowToSave[] = []
  for (const [index, row] of rows.entries()) {
    const n = index + 1
    const content = row.content.trim()
    if (content.length < 1 || [...content].length > CONTENT_MAX) return rowError(n, '请填写 1～1000 字的活动内容')
    if (!row.start || !row.end) return rowError(n, '请补充开始和结束时间，AI 不会猜测缺失时间')
    if (Number.isNaN(parseWall(row.start)) || Number.isNaN(parseWall(row.end))) return rowError(n, '日期或时间无效，请重新选择')
    let startTime: string
    let endTime: string
    try {
      startTime = zoneLocalToIso(row.start, options.zone)
      endTime = zoneLocalToIso(row.end, options.zone)
    } catch (error) {
      if ((error as Error).message === NONEXISTENT_TIME_TEXT) return rowError(n, '日期或时间无效，请检查当前时区下的时间')
      return rowError(n, '日期或时间无效，请重新选择')
    }
    if (Date.parse(endTime) <= Date.parse(startTime)) return rowError(n, '结束时间必须晚于开始时间；跨午夜请调整结束日期')
    if (Date.parse(endTime) > options.now + FUTURE_GRACE_MS) {
      return rowError(n, '尚未发生的时间不能作为已完成记录保存。请核对日期及上午/下午，直接修改时间即可，不需要刷新页面')
    }
    if (row.tags.length > ROW_TAGS_MAX || !row.tags.every(isValidTag)) return rowError(n, '最多选择 5 个有效标签')
    const source = options.sources?.[index] || `${row.start.slice(11)}-${row.end.slice(11)} ${content}`
    checked.push({ startTime, endTime, content, tags: [...row.tags], originalText: [...source].slice(0, ORIGINAL_MAX).join('') })
  }
  for (let a = 0; a < checked.length; a++) {
    for (let b = a + 1; b < checked.length; b++) {
      const [x, y] = [checked[a]!, checked[b]!]
      if (Date.parse(x.startTime) < Date.parse(y.endTime) && Date.parse(y.startTime) < Date.parse(x.endTime)) {
        return { error: `第 ${a + 1}、${b + 1} 行时间重叠，请修改时间或删除其中一行` }
      }
    }
  }
  return { rows: checked }
}

interface Conflict {
  index: number
  duplicate: boolean
  count: number
}

/** Why the conflict check stops the save, or null; an answer without one entry per row stops it too. */
export function conflictStop(answer: unknown, rowCount: number): string | null {
  const list = (answer as { conflicts?: unknown } | null)?.conflicts
  if (!Array.isArray(list) || list.length !== rowCount) return CONFLICT_CHECK_FAILED_TEXT
  const byIndex = new Map<number, Conflict>()
  for (const entry of list as Partial<Conflict>[]) {
    if (!Number.isInteger(entry?.index) || typeof entry.duplicate !== 'boolean' || typeof entry.count !== 'number') {
      return CONFLICT_CHECK_FAILED_TEXT
    }
    byIndex.set(entry.index!, entry as Conflict)
  }
  if (byIndex.size !== rowCount) return CONFLICT_CHECK_FAILED_TEXT
  for (let i = 0; i < rowCount; i++) {
    const entry = byIndex.get(i)
    if (!entry) return CONFLICT_CHECK_FAILED_TEXT
    if (entry.duplicate || entry.count > 0) {
      return `第 ${i + 1} 行${entry.duplicate ? '已存在相同记录' : '与已有记录时间重叠'}，请修改时间或删除该行。已有记录不会被覆盖。`
    }
  }
  return null
}
