// History and future windows, day by day in the user's zone, and the day groups' labels.
import { addDays } from '@/core/time'
import { parseDate } from '@/core/time/wallClock'

export const HISTORY_STEP = 14
export const FUTURE_STEP = 30

/** `count` days ending `skip` days before today, newest first. */
export function pastDays(today: string, skip: number, count: number): string[] {
  return Array.from({ length: count }, (_, i) => addDays(today, -(skip + i)))
}

export type RelativeDay = { key: 'today' | 'yesterday' | 'dayBefore' | 'daysAgo' | 'lastWeek' | 'earlierThisMonth' | 'daysLater'; days: number }

/** How far a day group lies from today, as a key of the page's `relative` texts; null past a month. */
export function relativeDay(day: string, today: string): RelativeDay | null {
  const diff = Math.round((parseDate(today) - parseDate(day)) / 86_400_000)
  const key: RelativeDay['key'] | null =
    diff === 0 ? 'today'
    : diff === 1 ? 'yesterday'
    : diff === 2 ? 'dayBefore'
    : diff > 2 && diff <= 7 ? 'daysAgo'
    : diff >= 8 && diff <= 14 ? 'lastWeek'
    : diff >= 15 && diff <= 30 ? 'earlierThisMonth'
    : diff < 0 ? 'daysLater'
    : null
  return key ? { key, days: Math.abs(diff) } : null
}

/** Loaded todos keyed by id, occurrences by id and day. */
export const historyKey = (t: { id: number; taskDate?: string | null; _isRecurringInstance?: boolean }) =>
  t._isRecurringInstance ? `${t.id}@${t.taskDate ?? ''}` : String(t.id)
