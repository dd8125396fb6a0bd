// Recurrence rules the pages read: the service expands the series, the pages store the rule.
import './todoTexts'
import { appI18n } from '@/core/i18n/appI18n'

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

const WEEKDAYS = ['mon', 'tue', 'wed', 'thu', 'fri', 'sat', 'sun']
const say = (key: string, values: Record<string, unknown> = {}) => appI18n.global.t(`todo.recurrence.${key}`, values)

/** The distinct ISO weekdays 1..7 of a rule, ascending. */
export function normaliseRepeatDays(days: readonly unknown[] | null | undefined): number[] {
  const valid = (days ?? []).filter((d): d is number => Number.isInteger(d) && (d as number) >= 1 && (d as number) <= 7)
  return [...new Set(valid)].sort((a, b) => a - b)
}

/** Weekday names of a day set: the editor's short ones ("一"), or the panel's full ones ("周一"). */
export function weekdayNames(days: readonly number[], full = false): string[] {
  return days.map((d) => say(`${full ? 'days' : 'shortDays'}.${WEEKDAYS[d - 1]}`))
}

function daySetLabel(days: number[]): string | null {
  if (days.length === 0 || days.length === 7) return say('daily')
  if (days.join() === '1,2,3,4,5') return say('workdays')
  if (days.join() === '6,7') return say('weekends')
  return null
}

export function recurrenceLabel(todo: Recurrent): string {
  if (!isRecurringSeries(todo)) return ''
  if (todo.repeatType === 'monthly') return say('monthly')
  if (todo.repeatType === 'quarterly') return say('quarterly')
  const days = normaliseRepeatDays(todo.repeatDays)
  return daySetLabel(days) ?? say('weekly', { days: weekdayNames(days).join(say('separator')) })
}

/** The detail panel's wording: the same presets, other sets as "周一、周三". */
export function panelRecurrenceLabel(todo: Recurrent): string {
  if (!isRecurringSeries(todo)) return ''
  if (todo.repeatType === 'monthly') return say('monthly')
  if (todo.repeatType === 'quarterly') return say('quarterly')
  const days = normaliseRepeatDays(todo.repeatDays)
  return daySetLabel(days) ?? weekdayNames(days, true).join(say('separator'))
}

export interface RecurrencePreset {
  readonly label: string
  repeatType: 'weekly' | 'monthly' | 'quarterly'
  repeatDays: number[]
}

export const RECURRENCE_PRESETS: readonly RecurrencePreset[] = [
  { get label() { return say('daily') }, repeatType: 'weekly', repeatDays: [] },
  { get label() { return say('workdays') }, repeatType: 'weekly', repeatDays: [1, 2, 3, 4, 5] },
  { get label() { return say('weekends') }, repeatType: 'weekly', repeatDays: [6, 7] },
  { get label() { return say('monthly') }, repeatType: 'monthly', repeatDays: [] },
  { get label() { return say('quarterly') }, repeatType: 'quarterly', repeatDays: [] },
]

/** Toggles one weekday in a rule and keeps it sorted. */
export function toggleRepeatDay(days: readonly number[], day: number): number[] {
  return days.includes(day) ? days.filter((d) => d !== day) : normaliseRepeatDays([...days, day])
}
