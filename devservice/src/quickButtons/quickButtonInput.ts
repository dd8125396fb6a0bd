// The home page's saved activities: checked field by field, as the page may send any of them.
export interface QuickButton {
  id: number
  icon: string
  name: string
  tags: string[]
  startTime: string
  endTime: string
  useTimeRange: boolean
  sortOrder: number
  rating: number
}

export type QuickButtonFields = Omit<QuickButton, 'id'>
type Parsed<T> = { value: T } | { message: string }

const NAME_MAX = 50
const ICON_MAX = 16
const TAGS_MAX = 5
const TAG_MAX = 60
const CLOCK = /^([01]\d|2[0-3]):[0-5]\d$/

class Invalid extends Error {}

const FIELDS: { [K in keyof QuickButtonFields]: (v: unknown) => QuickButtonFields[K] } = {
  icon(v) {
    if (typeof v !== 'string' || v.trim() === '' || [...v].length > ICON_MAX) throw new Invalid('图标格式不正确')
    return v
  },
  name(v) {
    if (typeof v !== 'string' || v.trim() === '') throw new Invalid('请填写按钮名称')
    if ([...v.trim()].length > NAME_MAX) throw new Invalid(`按钮名称不能超过${NAME_MAX}个字符`)
    return v.trim()
  },
  tags(v) {
    if (!Array.isArray(v) || v.some(t => typeof t !== 'string' || t.trim() === '' || [...t].length > TAG_MAX)) {
      throw new Invalid(`标签格式不正确（每个标签最多${TAG_MAX}个字符）`)
    }
    const tags = [...new Set((v as string[]).map(t => t.trim()))]
    if (tags.length > TAGS_MAX) throw new Invalid(`最多选择${TAGS_MAX}个标签`)
    return tags
  },
  startTime: clock('开始时间'),
  endTime: clock('结束时间'),
  useTimeRange(v) {
    if (typeof v !== 'boolean') throw new Invalid('useTimeRange 必须是布尔值')
    return v
  },
  sortOrder(v) {
    if (!Number.isInteger(v) || (v as number) < 0) throw new Invalid('sortOrder 必须是非负整数')
    return v as number
  },
  rating(v) {
    if (!Number.isInteger(v) || (v as number) < 0 || (v as number) > 5) throw new Invalid('评分必须是0到5的整数')
    return v as number
  },
}

function clock(label: string) {
  return (v: unknown): string => {
    if (typeof v !== 'string' || !CLOCK.test(v)) throw new Invalid(`${label}应为 00:00 到 23:59 之间的 HH:mm`)
    return v
  }
}

const DEFAULTS: Omit<QuickButtonFields, 'name'> = {
  icon: '⚡', tags: [], startTime: '09:00', endTime: '10:00', useTimeRange: true, sortOrder: 0, rating: 0,
}

/** The fields present in the body, checked; unknown keys (an `id` included) are refused. */
export function parseQuickButtonPatch(body: unknown): Parsed<Partial<QuickButtonFields>> {
  if (typeof body !== 'object' || body === null || Array.isArray(body)) return { message: '快捷按钮格式不正确' }
  const patch: Record<string, unknown> = {}
  try {
    for (const [key, value] of Object.entries(body)) {
      if (value === undefined) continue
      const check = (FIELDS as Record<string, (v: unknown) => unknown>)[key]
      if (!check) throw new Invalid(`未知字段：${key}`)
      patch[key] = check(value)
    }
  } catch (e) {
    if (e instanceof Invalid) return { message: e.message }
    throw e
  }
  return { value: patch as Partial<QuickButtonFields> }
}

export function parseNewQuickButton(body: unknown): Parsed<QuickButtonFields> {
  const parsed = parseQuickButtonPatch(body)
  if ('message' in parsed) return parsed
  if (parsed.value.name === undefined) return { message: '请填写按钮名称' }
  return { value: { ...DEFAULTS, ...parsed.value, name: parsed.value.name } }
}

const minuteOf = (clockText: string) => Number(clockText.slice(0, 2)) * 60 + Number(clockText.slice(3, 5))

/** The button's range on a date as wall minutes; an end before the start is on the next day. */
export function buttonSpan(button: Pick<QuickButton, 'startTime' | 'endTime'>): { startMinute: number; endMinute: number; nextDay: boolean } | null {
  const startMinute = minuteOf(button.startTime)
  const endMinute = minuteOf(button.endTime)
  if (startMinute === endMinute) return null
  return { startMinute, endMinute, nextDay: endMinute < startMinute }
}
