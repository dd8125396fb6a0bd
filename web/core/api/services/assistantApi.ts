// The entry assistant's calls, on the fetch-based client: the parse calls need an abort signal
// and the service's AI may take long. Draft times are wall times in the user's zone.
import { ApiFailure } from '../apiError'
import { fetchClient, type FetchRequestOptions } from '../fetchClient'
import { recordsApi, type ApiTimeRecord } from './recordsApi'
import { getUserTimezone } from '@/core/time/userTimezone'
import { NONEXISTENT_TIME_TEXT, zoneLocalToIso } from '@/core/time/zoneConversion'
import { toServiceClock } from '@/features/todos/serviceClock'

export interface AssistantDraftData {
  content?: string
  title?: string
  startTime?: string
  endTime?: string
  taskDate?: string
  dueTime?: string
}

export interface AssistantParseItem {
  type: 'record' | 'todo' | 'inbox' | 'unknown' | string
  data: AssistantDraftData
  suggestedTags?: string[]
  newSuggestedTags?: string[]
  typeCertainty?: string
  source?: string
  note?: string
}

export interface AssistantParseResult {
  items: AssistantParseItem[]
  reply?: string
  recordsOnly?: boolean
}

export interface AssistantDraft extends AssistantDraftData {
  tags?: string[]
}

/** The todo fields the assistant sends through the todo data access. */
export interface AssistantTodoBody {
  title: string | undefined
  taskDate: string | null
  scheduledTime: string | null
  plannedStartTime?: string
  plannedEndTime?: string
  tags: string[]
  status: 'pending'
}

export const PARSE_RECORDS_TIMEOUT_MS = 100_000
export const RECORDS_MODE_MISSING_TEXT = '后端尚未支持首页 AI 记录，请更新并重启后端后重试'
export const PARSE_TIMEOUT_TEXT = 'AI 解析超时，请缩短描述后重试；原文和草稿均已保留'
export const MISSING_TIMES_TEXT = '时间记录缺少开始或结束时间'
export const UNREADABLE_TIME_TEXT = '时间格式无法识别：'

const DRAFT_WALL = /^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}(?::\d{2})?$/

function wallOf(draftTime: string): string {
  return draftTime.replace(' ', 'T').slice(0, 16)
}

function draftInstant(draftTime: string, zone: string): string {
  const normalized = draftTime.replace(' ', 'T')
  const unreadable = new ApiFailure(`${UNREADABLE_TIME_TEXT}${draftTime}`)
  if (!DRAFT_WALL.test(normalized)) throw unreadable
  try {
    return zoneLocalToIso(normalized.slice(0, 16), zone)
  } catch (error) {
    // A wall time skipped by a clock change keeps its own explanation.
    throw (error as Error).message === NONEXISTENT_TIME_TEXT ? new ApiFailure(NONEXISTENT_TIME_TEXT) : unreadable
  }
}

/** A planned todo time travels on the UTC+8 clock; an unreadable one is passed on as cut. */
function plannedTime(draftTime: string | undefined, zone: string): string | undefined {
  if (!draftTime) return undefined
  const wall = wallOf(draftTime)
  try {
    return toServiceClock(wall, zone)
  } catch {
    return wall
  }
}

export function todoBodyFromDraft(draft: AssistantDraft, zone = getUserTimezone()): AssistantTodoBody {
  return {
    title: draft.title,
    taskDate: draft.taskDate || null,
    scheduledTime: draft.dueTime || null,
    plannedStartTime: plannedTime(draft.startTime, zone),
    plannedEndTime: plannedTime(draft.endTime, zone),
    tags: draft.tags ?? [],
    status: 'pending',
  }
}

export const assistantApi = {
  request: <T = unknown>(path: string, options?: FetchRequestOptions) => fetchClient.request<T>(path, options),

  parse: (text: string) => fetchClient.request<AssistantParseResult>('/ai/assistant/parse', { method: 'POST', body: { text } }),

  async parseRecords(text: string, referenceDate: string, timeZone: string, signal?: AbortSignal): Promise<AssistantParseResult> {
    const controller = new AbortController()
    const timer = setTimeout(() => controller.abort(), PARSE_RECORDS_TIMEOUT_MS)
    const follow = () => controller.abort()
    if (signal?.aborted) controller.abort()
    else signal?.addEventListener('abort', follow, { once: true })
    try {
      const result = await fetchClient.request<AssistantParseResult>('/ai/assistant/parse', {
        method: 'POST',
        body: { text, mode: 'records', referenceDate, timeZone },
        signal: controller.signal,
      })
      if (result?.recordsOnly !== true) throw new ApiFailure(RECORDS_MODE_MISSING_TEXT)
      return result
    } catch (error) {
      if (controller.signal.aborted) throw new ApiFailure(PARSE_TIMEOUT_TEXT)
      throw error
    } finally {
      clearTimeout(timer)
      signal?.removeEventListener('abort', follow)
    }
  },

  checkRecordConflicts: (body: Record<string, unknown>) =>
    fetchClient.request('/ai/assistant/record-conflicts', { method: 'POST', body }),

  /** Creates the todo through the caller's todo data access, which announces the change. */
  createTodo: <T>(draft: AssistantDraft, create: (body: AssistantTodoBody) => Promise<T>): Promise<T> =>
    create(todoBodyFromDraft(draft)),

  async createRecord(draft: AssistantDraft): Promise<ApiTimeRecord | undefined> {
    if (!draft.startTime || !draft.endTime) throw new ApiFailure(MISSING_TIMES_TEXT)
    const zone = getUserTimezone()
    const startTime = draftInstant(draft.startTime, zone)
    const endTime = draftInstant(draft.endTime, zone)
    const body = await recordsApi.createRecord({ content: draft.content, startTime, endTime, tags: draft.tags ?? [] })
    return body?.data
  },
}
