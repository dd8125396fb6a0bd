// A time record as the front end keeps it (snake case), and the conversions to and from the wire.
import type { ApiTimeRecord } from '@/core/api/services/recordsApi'
import type { HierarchicalTag } from '../tags/tagPaths'
import type { LocationSnapshot } from '../location/locationSnapshot'

export interface StoreRecord {
  id: number
  user_id?: number
  start_time: string
  end_time: string
  content: string
  tags: string[]
  hierarchicalTags: HierarchicalTag[]
  original_text: string
  images: string[]
  rating: number
  todo_id?: number | null
  import_source: string | null
  capture_location: LocationSnapshot | null
  created_at: string
}

/** A record about to be created; without `capture_location` it gets the location snapshot, if any. */
export type NewStoreRecord = Omit<StoreRecord, 'id' | 'user_id' | 'capture_location' | 'import_source'> & {
  capture_location?: LocationSnapshot | null
  import_source?: string | null
}

/** Changes by store field name; only the fields present are sent. */
export type RecordChanges = Partial<Omit<StoreRecord, 'id' | 'user_id' | 'created_at'>>

export type RecordBody = Record<string, unknown>

function instantText(value: unknown): string {
  if (typeof value === 'string' && value !== '') return value
  if (value instanceof Date && !Number.isNaN(value.getTime())) return value.toISOString()
  return new Date().toISOString()
}

const list = <T>(value: T[] | null | undefined): T[] => (Array.isArray(value) ? value : [])

export function fromWire(wire: ApiTimeRecord): StoreRecord {
  const record: StoreRecord = {
    id: wire.id,
    user_id: wire.userId,
    start_time: instantText(wire.startTime),
    end_time: instantText(wire.endTime),
    content: wire.content ?? '',
    tags: list(wire.tags),
    hierarchicalTags: list(wire.hierarchicalTags as HierarchicalTag[] | undefined),
    original_text: wire.originalText ?? '',
    images: list(wire.images),
    rating: wire.rating ?? 0,
    import_source: wire.importSource ?? null,
    capture_location: (wire.captureLocation as LocationSnapshot | null | undefined) ?? null,
    created_at: instantText(wire.createdAt),
  }
  if (wire.todoId !== undefined && wire.todoId !== null) record.todo_id = wire.todoId
  return record
}

export function toCreateBody(record: NewStoreRecord, snapshot: LocationSnapshot | null): RecordBody {
  const body: RecordBody = {
    startTime: record.start_time,
    endTime: record.end_time,
    content: record.content,
    tags: record.tags,
    hierarchicalTags: record.hierarchicalTags ?? [],
    originalText: record.original_text,
    images: record.images ?? [],
    rating: record.rating ?? 0,
    todoId: record.todo_id ?? null,
    captureLocation: 'capture_location' in record ? record.capture_location : snapshot,
  }
  if (record.import_source) body.importSource = record.import_source
  return body
}

const isEmpty = (value: unknown) =>
  value === undefined || value === null || value === '' || (Array.isArray(value) && value.length === 0)

/** An update body: lists and texts only when present and not empty; the rest whenever present. */
export function toUpdateBody(changes: RecordChanges): RecordBody {
  const body: RecordBody = {}
  const whenFilled = [
    ['start_time', 'startTime'],
    ['end_time', 'endTime'],
    ['content', 'content'],
    ['tags', 'tags'],
    ['hierarchicalTags', 'hierarchicalTags'],
    ['original_text', 'originalText'],
    ['images', 'images'],
  ] as const
  for (const [from, to] of whenFilled) if (!isEmpty(changes[from])) body[to] = changes[from]
  const whenPresent = [
    ['rating', 'rating'],
    ['todo_id', 'todoId'],
    ['import_source', 'importSource'],
    ['capture_location', 'captureLocation'],
  ] as const
  for (const [from, to] of whenPresent) if (from in changes) body[to] = changes[from]
  return body
}
