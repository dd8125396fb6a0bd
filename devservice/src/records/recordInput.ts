import type { HierarchicalTag, TimeRecord } from '../model'
import { parseInstant } from '../zoneTime'

export type RecordFields = Omit<TimeRecord, 'id' | 'userId' | 'createdAt' | 'updatedAt'>
export type Parsed<T> = { value: T } | { message: string }

const CONTENT_MAX = 5000
const ORIGINAL_MAX = 10000
const TAG_MAX = 100

class Invalid extends Error {}

function isObject(v: unknown): v is Record<string, unknown> {
  return typeof v === 'object' && v !== null && !Array.isArray(v)
}

function instant(v: unknown): string {
  const ms = parseInstant(v)
  if (ms === null) throw new Invalid('时间必须是带时区的 ISO 8601 时间，例如 2025-05-01T09:00:00+08:00')
  return new Date(ms).toISOString()
}

function text(max: number, label: string) {
  return (v: unknown): string => {
    if (typeof v !== 'string') throw new Invalid(`${label}必须是文本`)
    if (v.length > max) throw new Invalid(`${label}不能超过${max}个字符`)
    return v
  }
}

function strings(label: string) {
  return (v: unknown): string[] => {
    if (!Array.isArray(v) || v.some(s => typeof s !== 'string' || s.trim() === '' || s.length > TAG_MAX)) {
      throw new Invalid(`${label}格式不正确`)
    }
    return v as string[]
  }
}

const HIERARCHICAL_TAGS_MAX = 20
const LOCATION_KEYS = new Set(['latitude', 'longitude', 'accuracy', 'label', 'source', 'capturedAt'])

function hierarchicalTags(v: unknown): HierarchicalTag[] {
  if (!Array.isArray(v)) throw new Invalid('层级标签格式不正确')
  if (v.length > HIERARCHICAL_TAGS_MAX) throw new Invalid(`层级标签不能超过${HIERARCHICAL_TAGS_MAX}个`)
  return v.map(t => {
    if (!isObject(t) || typeof t.primary !== 'string' || t.primary.trim() === '' || typeof t.full !== 'string' || t.full.trim() === '') {
      throw new Invalid('层级标签格式不正确')
    }
    const tag: HierarchicalTag = { primary: t.primary, full: t.full }
    if (typeof t.secondary === 'string') tag.secondary = t.secondary
    if (typeof t.tertiary === 'string') tag.tertiary = t.tertiary
    return tag
  })
}

function rating(v: unknown): number {
  if (!Number.isInteger(v) || (v as number) < 0 || (v as number) > 5) throw new Invalid('评分必须是0到5的整数')
  return v as number
}

function todoId(v: unknown): number | null {
  if (v === null) return null
  if (!Number.isInteger(v) || (v as number) < 1) throw new Invalid('关联待办无效')
  return v as number
}

function captureLocation(v: unknown): Record<string, unknown> | null {
  if (v === null) return null
  if (!isObject(v) || !Number.isFinite(v.latitude) || !Number.isFinite(v.longitude)) throw new Invalid('位置格式不正确')
  if (Object.keys(v).some(key => !LOCATION_KEYS.has(key))) throw new Invalid('位置格式不正确')
  if (v.accuracy !== undefined && v.accuracy !== null && !Number.isFinite(v.accuracy)) throw new Invalid('位置格式不正确')
  if ([v.label, v.source, v.capturedAt].some(field => field !== undefined && typeof field !== 'string')) throw new Invalid('位置格式不正确')
  return v
}

const FIELDS = {
  startTime: instant,
  endTime: instant,
  content: text(CONTENT_MAX, '记录内容'),
  tags: strings('标签'),
  hierarchicalTags,
  originalText: text(ORIGINAL_MAX, '原文'),
  images: strings('图片'),
  rating,
  todoId,
  importSource: text(TAG_MAX, '来源'),
  captureLocation,
} satisfies { [K in keyof RecordFields]-?: (v: unknown) => RecordFields[K] }

const DEFAULTS: Omit<RecordFields, 'startTime' | 'endTime'> = {
  content: '', tags: [], hierarchicalTags: [], originalText: '', images: [], rating: 0, todoId: null, captureLocation: null,
}

/** The wire fields present in the body, checked and normalised (instants become UTC ISO strings). */
export function parseRecordPatch(body: unknown): Parsed<Partial<RecordFields>> {
  if (!isObject(body)) return { message: '记录格式不正确' }
  const patch: Record<string, unknown> = {}
  try {
    for (const [key, check] of Object.entries(FIELDS)) {
      if (body[key] !== undefined) patch[key] = (check as (v: unknown) => unknown)(body[key])
    }
  } catch (e) {
    if (e instanceof Invalid) return { message: e.message }
    throw e
  }
  if (patch.importSource === '') delete patch.importSource
  return { value: patch as Partial<RecordFields> }
}

// A longer span is a slip of the keyboard, and stored it would overlap every record for years after it.
const SPAN_MAX_MS = 24 * 3600_000

export function checkSpan(startTime: string, endTime: string): string | null {
  const ms = Date.parse(endTime) - Date.parse(startTime)
  if (!(ms > 0)) return '结束时间必须晚于开始时间'
  return ms > SPAN_MAX_MS ? '时长不能超过24小时' : null
}

export function parseNewRecord(body: unknown): Parsed<RecordFields> {
  const parsed = parseRecordPatch(body)
  if ('message' in parsed) return parsed
  const { startTime, endTime } = parsed.value
  if (!startTime || !endTime) return { message: '记录需要开始时间和结束时间' }
  const spanError = checkSpan(startTime, endTime)
  if (spanError) return { message: spanError }
  return { value: { ...DEFAULTS, ...parsed.value, startTime, endTime } }
}
