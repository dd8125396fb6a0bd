// Recurrence rules the pages read: the service expands the series, the pages store the rule.
/** The fields recurrence rules read; loose, so that other features' todo shapes fit. */
export interface Recurrent {
  isRecurring?: boolean | null
  completedDates?: readonly string[] | null
  lastCompletedDate?: string | null
  _isRecurringInstance?: boolean
  _isHistoricalRecurringInstance?: boolean
  _wasRecurring?: boolean
  repeatDays?: readonly number[] | null
  repeatType?: string | null
  parentId?: number | null
}

/** A series still producing occurrences. */
export function isRecurringSeries(todo: Recurrent): boolean {
  if (todo.isRecurring === true) return true
  return todo._isRecurringInstance === true && !todo._isHistoricalRecurringInstance && !todo._wasRecurring
}

/** Recurring in any way: a series, an occurrence, or anything that kept completion days. */
export function isRecurringAnyWay(todo: Recurrent): boolean {
  return Boolean(
    todo.isRecurring ||
      todo.completedDates ||
      todo.lastCompletedDate ||
      todo._isRecurringInstance ||
      todo._isHistoricalRecurringInstance ||
      todo._wasRecurring,
  )
}

/** A status change of such a todo names the viewed day, so that only that occurrence changes. */
export function needsViewDate(todo: Recurrent): boolean {
  return isRecurringAnyWay(todo) || Boolean(todo.parentId)
}

export function isOccurrenceDone(todo: Recurrent, day: string): boolean {
  if (todo.completedDates && todo.completedDates.length > 0) return todo.completedDates.includes(day)
  return todo.lastCompletedDate === day
}

const WEEKDAY_CHARS = ['一', '二', '三', '四', '五', '六', '日']

/** The distinct ISO weekdays 1..7 of a rule, ascending. */
export function normaliseRepeatDays(days: readonly unknown[] | null | undefined): number[] {
  const valid = (days ?? []).filter((d): d is number => Number.isInteger(d) && (d as number) >= 1 && (d as number) <= 7)
  return [...new Set(valid)].sort((a, b) => a - b)
}

/** Weekday names of a day set, with a prefix per day ("" in the editor, "周" in the panel). */
export function weekdayNames(days: readonly number[], prefix = ''): string[] {
  return days.map((d) => `${prefix}${WEEKDAY_CHARS[d - 1]}`)
}

function daySetLabel(days: number[]): string | null {
  if (days.length === 0 || days.length === 7) return '每天'
  if (days.join() === '1,2,3,4,5') return '工作日'
  if (days.join() === '6,7') return '周末'
  return null
}

export function recurrenceLabel(todo: Recurrent): string {
  if (!isRecurringSeries(todo)) return ''
  if (todo.repeatType === 'monthly') return '每月'
  if (todo.repeatType === 'quarterly') return '每季度'
  const days = normaliseRepeatDays(todo.repeatDays)
  return daySetLabel(days) ?? `每周${weekdayNames(days).join('、')}`
}

/** The detail panel's wording: the same presets, other sets as "周一、周三". */
export function panelRecurrenceLabel(todo: Recurrent): string {
  if (!isRecurringSeries(todo)) return ''
  if (todo.repeatType === 'monthly') return '每月'
  if (todo.repeatType === 'quarterly') return '每季度'
  const days = normaliseRepeatDays(todo.repeatDays)
  return daySetLabel(days) ?? weekdayNames(days, '周').join('、')
}

export interface RecurrencePreset {
  label: string
  repeatType: 'weekly' | 'monthly' | 'quarterly'
  repeatDays: number[]
}

export const RECURRENCE_PRESETS: readonly RecurrencePreset[] = [
  { label: '每天', repeatType: 'weekly', repeatDays: [] },
  { label: '工作日', repeatType: 'weekly', repeatDays: [1, 2, 3, 4, 5] },
  { label: '周末', repeatType: 'weekly', repeatDays: [6, 7] },
  { label: '每月', repeatType: 'monthly', repeatDays: [] },
  { label: '每季度', repeatType: 'quarterly', repeatDays: [] },
]

/** Toggles one weekday in a rule and keeps it sorted. */
export function toggleRepeatDay(days: readonly number[], day: number): number[] {
  return days.includes(day) ? days.filter((d) => d !== day) : normaliseRepeatDays([...days, day])
}
