// A session as a time record, and the hours it adds to its todo.
import type { FocusTarget } from './focusTypes'

export const FOCUS_IMPORT_SOURCE = 'focus_timer'

export function focusRecordContent(target: FocusTarget | null | undefined): string {
  const title = (target?.title ?? '').trim()
  if (!title) return '专注'
  return target?.source === 'quick_record' ? `专注：${title}` : `待办：${title}`
}

export function focusTags(target: FocusTarget | null | undefined): string[] {
  if (target?.tags && target.tags.length > 0) return [...target.tags]
  return target?.tag ? [target.tag] : []
}

export interface FocusRecordBody {
  content: string
  startTime: string
  endTime: string
  tags: string[]
  todoId?: number
  importSource: typeof FOCUS_IMPORT_SOURCE
}

export function focusRecordBody(target: FocusTarget | null | undefined, start: Date, end: Date, tags = focusTags(target)): FocusRecordBody {
  const body: FocusRecordBody = {
    content: focusRecordContent(target),
    startTime: start.toISOString(),
    endTime: end.toISOString(),
    tags,
    importSource: FOCUS_IMPORT_SOURCE,
  }
  if (typeof target?.id === 'number') body.todoId = target.id
  return body
}

/** The todo's hours after adding `hours`, and how they compare with the estimate. */
export function workedHours(actualTime: unknown, estimatedTime: unknown, hours: number): { actualTime: number; efficiencyText: string } {
  const actual = Math.round(((Number(actualTime) || 0) + hours) * 100) / 100
  const estimated = Number(estimatedTime) || 0
  if (estimated <= 0) return { actualTime: actual, efficiencyText: '' }
  const ratio = actual / estimated
  return { actualTime: actual, efficiencyText: ratio < 1 ? '高效' : ratio < 1.2 ? '正常' : '低效' }
}
