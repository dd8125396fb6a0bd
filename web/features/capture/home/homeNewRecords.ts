// Records a home-page save creates from the preview's valid rows, the local overlap check, and how
// a record already stored is recognised.
import { parseTimeValue } from '@/core/time/offsetRule'
import type { PreviewRow } from './homePreview'
import type { NewStoreRecord } from '../records/recordWire'
import { stripTagMarks, type HierarchicalTag } from '../tags/tagPaths'

/** What the home page needs of a linked todo. */
export interface LinkedTodo {
  id: number
  title?: string
  status: string
  progress?: number
  tags?: string[] | null
  tag?: string | null
  isRecurring?: boolean
  parentId?: number | null
  completedDates?: string[] | null
  lastCompletedDate?: string | null
}

export interface SaveRequest {
  text: string
  images: Array<{ path: string; name: string; size: number }>
  rating: number
  linkedTodoId: number | null
  linkedTodoTitle?: string
}

function todoTags(todo: LinkedTodo | undefined): string[] {
  if (!todo) return []
  if (Array.isArray(todo.tags) && todo.tags.length > 0) return todo.tags
  return todo.tag ? [todo.tag] : []
}

export function recordsFromRows(
  rows: readonly PreviewRow[],
  request: SaveRequest,
  todo: LinkedTodo | undefined,
  now: Date = new Date(),
): NewStoreRecord[] {
  const fromTodo = todoTags(todo)
  const todoPaths: HierarchicalTag[] = fromTodo.map((tag) => ({ primary: tag.split('/')[0]!, full: tag }))
  return rows
    .filter((row) => row.isValid && row.startTime && row.endTime)
    .map((row) => ({
      start_time: row.startTime!.toISOString(),
      end_time: row.endTime!.toISOString(),
      content: stripTagMarks(row.content),
      tags: fromTodo.length > 0 ? [...fromTodo] : row.tags,
      hierarchicalTags: fromTodo.length > 0 ? todoPaths : row.hierarchicalTags,
      original_text: row.original,
      images: request.images.map((image) => image.path),
      rating: request.rating || 0,
      todo_id: request.linkedTodoId ?? null,
      created_at: now.toISOString(),
    }))
}

interface Span {
  start_time: string
  end_time: string
}

/** Whether a stored record is this new one: same start, end and content (after a save that got no answer). */
export function isStoredAs(record: Span & { content: string }, stored: Span & { content: string }): boolean {
  return (
    parseTimeValue(record.start_time) === parseTimeValue(stored.start_time) &&
    parseTimeValue(record.end_time) === parseTimeValue(stored.end_time) &&
    record.content === stored.content
  )
}

/** The first held record a new one overlaps (touching ends do not count), or undefined. */
export function findOverlap<T extends Span>(added: readonly Span[], held: readonly T[]): T | undefined {
  for (const record of added) {
    const [start, end] = [parseTimeValue(record.start_time), parseTimeValue(record.end_time)]
    const hit = held.find((r) => start < parseTimeValue(r.end_time) && end > parseTimeValue(r.start_time))
    if (hit) return hit
  }
  return undefined
}
