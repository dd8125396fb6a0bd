// The record editor's form: what it opens with, and the change its owner sends on save.
import { isoToZoneLocal, zoneLocalToIso } from '@/core/time/zoneConversion'
import { parseTimeValue } from '@/core/time/offsetRule'
import { KeywordTagger } from '@/features/capture/tags/keywordTagger'
import type { RecordChanges, StoreRecord } from '@/features/capture/records/recordWire'

export const FOCUS_SOURCE = 'focus_timer'

export interface EditForm {
  start_time: string
  end_time: string
  content: string
  tags: string[]
  images: string[]
  rating: number
  todo_id: number | null
  import_source: string | null
}

export interface SaveEvent {
  form: EditForm
  formTags: string[]
  timeChanged: { start: boolean; end: boolean }
}

export interface TitledTodo {
  id: number
  title: string
}

/** The record's tag paths, else its flat tags, each as "#tag", without duplicates. */
export function editorChips(record: Pick<StoreRecord, 'tags' | 'hierarchicalTags'>): string[] {
  const paths = record.hierarchicalTags.map((t) => t?.full).filter((f): f is string => typeof f === 'string' && f !== '')
  const source = paths.length ? paths : record.tags
  return [...new Set(source.map((t) => (t.startsWith('#') ? t : `#${t}`)))]
}

/** Whether the content is the focus timer's "待办：{title}" for the todo. */
export const isFocusContent = (content: string, title: string | undefined) =>
  !!title && /^待办[:：]/.test(content) && content.slice(3) === title

export function keptImportSource(record: StoreRecord, todos: readonly TitledTodo[]): string | null {
  if (record.import_source) return record.import_source
  const todo = record.todo_id ? todos.find((t) => t.id === record.todo_id) : undefined
  return todo && isFocusContent(record.content, todo.title) ? FOCUS_SOURCE : null
}

export function openForm(record: StoreRecord, zone: string, todos: readonly TitledTodo[]): EditForm {
  return {
    start_time: isoToZoneLocal(record.start_time, zone),
    end_time: isoToZoneLocal(record.end_time, zone),
    content: record.content,
    tags: editorChips(record),
    images: [...record.images],
    rating: record.rating || 0,
    todo_id: record.todo_id ?? null,
    import_source: keptImportSource(record, todos),
  }
}

const WALL_RE = /^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}$/

/** "{n} 分钟" / "不到 1 分钟" between the fields, the record's exact instants for unchanged ones; null when not shown. */
export function editDuration(form: EditForm, opened: EditForm, record: StoreRecord, zone: string): string | null {
  if (!WALL_RE.test(form.start_time) || !WALL_RE.test(form.end_time)) return null
  try {
    const start = form.start_time === opened.start_time ? parseTimeValue(record.start_time) : Date.parse(zoneLocalToIso(form.start_time, zone))
    const end = form.end_time === opened.end_time ? parseTimeValue(record.end_time) : Date.parse(zoneLocalToIso(form.end_time, zone))
    if (!(end > start)) return null
    const minutes = Math.floor((end - start) / 60_000)
    return minutes < 1 ? '不到 1 分钟' : `${minutes} 分钟`
  } catch {
    return null
  }
}

export interface RecordUpdate {
  changes: RecordChanges
  newTags: string[]
}

/** The owner's update from a save; throws the text to show when the times do not hold. */
export function buildRecordUpdate(record: StoreRecord, event: SaveEvent, registry: readonly string[], zone: string): RecordUpdate {
  const generated = KeywordTagger.generateTags(event.formTags.join(' '), registry)
  const read = (wall: string) => {
    try {
      return zoneLocalToIso(wall, zone)
    } catch {
      throw new Error('日期格式无效')
    }
  }
  const start = event.timeChanged.start ? read(event.form.start_time) : record.start_time
  const end = event.timeChanged.end ? read(event.form.end_time) : record.end_time
  if (Number.isNaN(parseTimeValue(start)) || Number.isNaN(parseTimeValue(end))) throw new Error('日期格式无效')
  if (parseTimeValue(end) <= parseTimeValue(start)) throw new Error('结束时间必须晚于开始时间')
  const changes: RecordChanges = {
    content: event.form.content,
    tags: generated.tags.filter((t) => typeof t === 'string' && t !== ''),
    hierarchicalTags: generated.hierarchicalTags.map((t) => ({ ...t })),
    images: [...event.form.images],
    rating: event.form.rating,
    todo_id: event.form.todo_id,
  }
  if (event.form.import_source) changes.import_source = event.form.import_source
  if (event.timeChanged.start) changes.start_time = start
  if (event.timeChanged.end) changes.end_time = end
  return { changes, newTags: generated.newTags }
}
