// Checks the fields a todo write sends; unknown and read-only fields are ignored.
import { isDate } from '../zoneTime'
import type { RepeatType, StoredTodo, TodoStatus } from './todoRecord'

export const STATUSES: readonly TodoStatus[] = ['pending', 'in-progress', 'completed', 'cancelled']
const NOTE_COLORS = ['yellow', 'green', 'red', 'blue', 'white', 'purple', 'orange', 'pink']
const REPEAT_TYPES = ['weekly', 'monthly', 'quarterly']
const MAX_TAGS = 10
/** Planned times: wall time on the UTC+8 clock, optionally with seconds, or an instant with an offset. */
const PLANNED_RE = /^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}(?::\d{2}(?:\.\d+)?)?(?:Z|[+-]\d{2}:?\d{2})?$/

export type TodoFields = Partial<Omit<StoredTodo, 'id' | 'userId' | 'createdAt' | 'updatedAt' | 'series'>>
export type Parsed<T> = { value: T } | { message: string }

type Check = (value: unknown) => { ok: true; value: unknown } | { ok: false; message: string }

const ok = (value: unknown) => ({ ok: true as const, value })
const bad = (message: string) => ({ ok: false as const, message })

function text(name: string, max: number, required = false): Check {
  return (v) => {
    if (typeof v !== 'string') return bad(`${name}应为文本`)
    const value = required ? v.trim() : v
    if (required && value === '') return bad(`${name}不能为空`)
    if (value.length > max) return bad(`${name}最多${max}个字符`)
    return ok(value)
  }
}

const nullableDate = (name: string): Check => (v) => (v === null || v === '' ? ok(null) : isDate(v) ? ok(v) : bad(`${name}应为 YYYY-MM-DD`))
const planned = (name: string): Check => (v) =>
  v === null || v === undefined || v === '' ? ok('') : typeof v === 'string' && PLANNED_RE.test(v) ? ok(v) : bad(`${name}格式无效`)
const bool = (name: string): Check => (v) => (typeof v === 'boolean' ? ok(v) : bad(`${name}应为 true 或 false`))
const int = (name: string, min: number, max: number): Check => (v) =>
  Number.isInteger(v) && (v as number) >= min && (v as number) <= max ? ok(v) : bad(`${name}应为${min}到${max}之间的整数`)
const nullableId = (name: string): Check => (v) => (v === null ? ok(null) : Number.isInteger(v) && (v as number) > 0 ? ok(v) : bad(`${name}无效`))
const hours = (name: string): Check => (v) => (typeof v === 'number' && Number.isFinite(v) && v >= 0 && v <= 9999 ? ok(v) : bad(`${name}应为非负的小时数`))
const nullableText = (name: string, max: number): Check => (v) => (v === null ? ok(null) : text(name, max)(v))
const isoOrNull = (name: string): Check => (v) =>
  v === null ? ok(null) : typeof v === 'string' && !Number.isNaN(Date.parse(v)) ? ok(new Date(Date.parse(v)).toISOString()) : bad(`${name}应为时间`)

function tags(v: unknown) {
  if (!Array.isArray(v) || v.some(t => typeof t !== 'string')) return bad('标签应为文本列表')
  const list = [...new Set((v as string[]).map(t => t.trim().replace(/^#/, '')).filter(Boolean))]
  if (list.length > MAX_TAGS) return bad(`最多只能添加${MAX_TAGS}个标签`)
  if (list.some(t => t.length > 100)) return bad('标签过长')
  return ok(list)
}

function dayList(name: string, min: number, max: number): Check {
  return (v) => {
    if (v === null) return ok(null)
    if (!Array.isArray(v) || v.some(d => !Number.isInteger(d) || d < min || d > max)) return bad(`${name}应为${min}到${max}的整数列表`)
    return ok([...new Set(v as number[])].sort((a, b) => a - b))
  }
}

const FIELDS: Record<keyof TodoFields, Check> = {
  title: text('任务标题', 500, true),
  description: (v) => (v === null ? ok('') : text('任务描述', 5000)(v)),
  status: (v) => (STATUSES.includes(v as TodoStatus) ? ok(v) : bad('状态无效')),
  taskDate: nullableDate('任务日期'),
  plannedStartTime: planned('计划开始时间'),
  plannedEndTime: planned('计划结束时间'),
  priority: int('优先级', 1, 3),
  isImportant: bool('isImportant'),
  tags,
  tag: (v) => (v === null || v === '' ? ok(null) : text('标签', 100)(v)),
  progress: int('进度', 0, 100),
  noteColor: (v) => (NOTE_COLORS.includes(v as string) ? ok(v) : v === '' || v === null ? ok('yellow') : bad('便签颜色无效')),
  parentId: nullableId('父任务'),
  level: int('level', 0, 1),
  sortOrder: int('sortOrder', -1_000_000, 1_000_000),
  categoryId: nullableId('分类'),
  isPinned: bool('isPinned'),
  completedAt: isoOrNull('完成时间'),
  estimatedTime: hours('预估时长'),
  actualTime: hours('实际用时'),
  efficiencyText: nullableText('效率', 20),
  scheduledTime: nullableText('截止时间', 40),
  isRecurring: bool('isRecurring'),
  repeatDays: dayList('重复日期', 1, 7),
  repeatType: (v) => (v === null || REPEAT_TYPES.includes(v as string) ? ok(v as RepeatType) : bad('重复类型无效')),
  repeatEndDate: nullableDate('结束日期'),
  completedDates: () => bad('completedDates 只读'),
  weekDays: (v) => dayList('weekDays', 0, 6)(v ?? []),
  color: nullableText('颜色', 40),
}

const READ_ONLY = new Set(['completedDates'])

/** The known, checked fields of a write body. */
export function parseTodoFields(body: unknown): Parsed<TodoFields & { viewDate?: string }> {
  if (typeof body !== 'object' || body === null || Array.isArray(body)) return { message: '请求体应为对象' }
  const out: Record<string, unknown> = {}
  for (const [key, raw] of Object.entries(body)) {
    if (key === 'viewDate') {
      if (raw === undefined || raw === null) continue
      if (!isDate(raw)) return { message: 'viewDate 应为 YYYY-MM-DD' }
      out.viewDate = raw
      continue
    }
    const check = FIELDS[key as keyof TodoFields]
    if (!check || READ_ONLY.has(key) || raw === undefined) continue
    const result = check(raw)
    if (!result.ok) return { message: result.message }
    out[key] = result.value
  }
  return { value: out as TodoFields & { viewDate?: string } }
}

/** Planned times must both be set or both empty, and the end after the start. */
export function checkPlanned(start: string, end: string): string | null {
  if ((start === '') !== (end === '')) return '请同时填写计划开始和结束时间'
  if (start !== '' && plannedMs(end) <= plannedMs(start)) return '计划结束时间必须晚于开始时间'
  return null
}

/** A planned time as an instant: without an offset it is on the UTC+8 clock. */
export function plannedMs(value: string): number {
  return Date.parse(/(?:Z|[+-]\d{2}:?\d{2})$/.test(value) ? value : `${value.slice(0, 16)}:00+08:00`)
}
