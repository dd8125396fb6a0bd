// Drafts of the batch entry dialog and the rules that check them before anything is sent.
import type { AssistantParseResult } from '@/core/api/services/assistantApi'
import { TODO_STATUS_LABELS, type TodoStatus } from '../todoTypes'
import { MAX_BATCH_DRAFTS } from './batchLines'

export type BatchLocation = 'scheduled' | 'inbox'
export type BatchDraftStatus = 'pending' | 'creating' | 'success' | 'error'

export interface BatchDraft<T = unknown> {
  clientId: string
  title: string
  location: BatchLocation
  taskDate: string
  /** Wall times in the user's zone, "YYYY-MM-DDTHH:MM". */
  plannedStartTime: string
  plannedEndTime: string
  hasPlannedTime: boolean
  tags: string[]
  status: BatchDraftStatus
  expanded: boolean
  errorMessage: string
  createdTodo: T | null
}

export interface PlannedDefaults {
  start: string
  end: string
}

export interface DraftContext {
  location: BatchLocation
  /** The dialog's default day, or "" for none. */
  defaultDate: string
  today: string
  /** The default planned times of a day. */
  defaultTimes: (day: string) => PlannedDefaults
}

export const AI_INPUT_LIMIT = 1800
export const AI_INPUT_TOO_LONG_TEXT = 'AI 智能整理最多支持约 1800 字；可以改用“按行生成预览”，或分两批处理。'
export const AI_PROMPT = '请把下面的内容逐条整理为待办，不要创建时间记录。每一行优先作为一个独立待办：'
export const AI_NOTHING_TEXT = 'AI 没有识别到待办，请改用“按行生成预览”。'
export const AI_NO_TITLE_TEXT = 'AI 未能识别任务标题，请手动补充'
export const AI_FAILED_TEXT = 'AI 整理暂时失败，可以重试或改用按行整理。'
export const aiLimitText = (count: number) => `AI 整理出 ${count} 项，本次预览只保留前 ${MAX_BATCH_DRAFTS} 项。`
const MAX_AI_TAGS = 3

let counter = 0
function nextClientId(): string {
  counter += 1
  return `batch-todo-${Date.now()}-${counter}`
}

function newDraft<T>(title: string, location: BatchLocation, day: string, context: DraftContext): BatchDraft<T> {
  const times = day ? context.defaultTimes(day) : { start: '', end: '' }
  return {
    clientId: nextClientId(),
    title,
    location,
    taskDate: day,
    plannedStartTime: times.start,
    plannedEndTime: times.end,
    hasPlannedTime: false,
    tags: [],
    status: 'pending',
    expanded: false,
    errorMessage: '',
    createdTodo: null,
  }
}

/** The day a scheduled draft starts on: the default day, else today. */
function startDay(context: DraftContext): string {
  return context.defaultDate || context.today
}

export function draftsFromLines<T>(titles: readonly string[], context: DraftContext): BatchDraft<T>[] {
  const day = context.location === 'scheduled' ? startDay(context) : ''
  return titles.map((title) => newDraft<T>(title, context.location, day, context))
}

/** The text sent to the assistant, or null when the input is too long for it. */
export function aiRequestText(input: string): string | null {
  const trimmed = input.trim()
  return trimmed.length > AI_INPUT_LIMIT ? null : `${AI_PROMPT}\n${trimmed}`
}

const wallOf = (time: string) => time.replace(' ', 'T').slice(0, 16)
const DAY = /^\d{4}-\d{2}-\d{2}$/

export interface AiDrafts<T> {
  drafts: BatchDraft<T>[]
  warning: string
  error: string
}

export function draftsFromAssistant<T>(
  answer: AssistantParseResult | null | undefined,
  library: readonly string[],
  context: DraftContext,
): AiDrafts<T> {
  const items = (Array.isArray(answer?.items) ? answer.items : []).filter((item) => item && item.type !== 'unknown')
  if (items.length === 0) return { drafts: [], warning: '', error: answer?.reply || AI_NOTHING_TEXT }
  const known = new Set(library)
  const drafts = items.slice(0, MAX_BATCH_DRAFTS).map((item) => {
    const data = item.data ?? {}
    const title = (data.title || data.content || '').trim()
    let draft: BatchDraft<T>
    if (item.type === 'inbox') {
      draft = newDraft<T>(title, 'inbox', '', context)
    } else {
      const startDate = data.startTime ? wallOf(data.startTime).slice(0, 10) : ''
      const day = [data.taskDate, startDate].find((d) => d && DAY.test(d)) || startDay(context)
      draft = newDraft<T>(title, 'scheduled', day, context)
      if (data.startTime && data.endTime) {
        draft.plannedStartTime = wallOf(data.startTime)
        draft.plannedEndTime = wallOf(data.endTime)
        draft.hasPlannedTime = true
      }
    }
    draft.tags = (item.suggestedTags ?? []).filter((tag) => known.has(tag)).slice(0, MAX_AI_TAGS)
    if (!title) {
      draft.status = 'error'
      draft.errorMessage = AI_NO_TITLE_TEXT
      draft.expanded = true
    }
    return draft
  })
  return { drafts, warning: items.length > MAX_BATCH_DRAFTS ? aiLimitText(items.length) : '', error: '' }
}

export interface CommonSettings {
  location: BatchLocation
  taskDate: string
  tags: string[]
}

/** "应用到全部": location, day with its default times and the common tags on every draft not yet created. */
export function applyToAll<T>(drafts: BatchDraft<T>[], settings: CommonSettings, context: DraftContext): void {
  for (const draft of drafts) {
    if (draft.status === 'success') continue
    draft.location = settings.location
    if (settings.location === 'scheduled') {
      draft.taskDate = settings.taskDate
      const times = settings.taskDate ? context.defaultTimes(settings.taskDate) : { start: '', end: '' }
      draft.plannedStartTime = times.start
      draft.plannedEndTime = times.end
    }
    draft.tags = [...settings.tags]
    draft.status = 'pending'
    draft.errorMessage = ''
  }
}

/** Why a draft cannot be created, or "" when it can. */
export function draftProblem(draft: BatchDraft<unknown>): string {
  if (!draft.title.trim()) return '任务标题不能为空'
  if (draft.location === 'inbox') return ''
  if (!draft.taskDate) return '请选择任务日期'
  if (!draft.hasPlannedTime) return ''
  if (!draft.plannedStartTime || !draft.plannedEndTime) return '请填写完整的开始和结束时间'
  if (draft.plannedEndTime <= draft.plannedStartTime) return '结束时间必须晚于开始时间'
  return ''
}

export interface BatchTodoBody {
  title: string
  description: string
  tags: string[]
  tag?: string
  taskDate: string | null
  plannedStartTime: string
  plannedEndTime: string
  status: TodoStatus
  priority: 2
  isImportant: false
  progress: 0
  level: 0
  noteColor: 'yellow'
}

export function batchTodoBody(
  draft: BatchDraft<unknown>,
  defaultStatus: string | undefined,
  toServiceClock: (wall: string) => string,
): BatchTodoBody {
  const dated = draft.location === 'scheduled'
  const timed = dated && draft.hasPlannedTime
  return {
    title: draft.title.trim(),
    description: '',
    tags: [...draft.tags],
    ...(draft.tags[0] ? { tag: draft.tags[0] } : {}),
    taskDate: dated ? draft.taskDate : null,
    plannedStartTime: timed ? toServiceClock(draft.plannedStartTime) : '',
    plannedEndTime: timed ? toServiceClock(draft.plannedEndTime) : '',
    status: defaultStatus && defaultStatus in TODO_STATUS_LABELS ? (defaultStatus as TodoStatus) : 'pending',
    priority: 2,
    isImportant: false,
    progress: 0,
    level: 0,
    noteColor: 'yellow',
  }
}
