// History and future windows, day by day in the user's zone, and the day groups' labels.
import { addDays } from '@/core/time'
import { parseDate } from '@/core/time/wallClock'

export const HISTORY_STEP = 14
export const FUTURE_STEP = 30

/** `count` days ending `skip` days before today, newest first. */
export function pastDays(today: string, skip: number, count: number): string[] {
  return Array.from({ length: count }, (_, i) => addDays(today, -(skip + i)))
}

export function relativeLabel(day: string, today: string): string {
  const diff = Math.round((parseDate(today) - parseDate(day)) / 86_400_000)
  if (diff === 0) return '今天'
  if (diff === 1) return '昨天'
  if (diff === 2) return '前天'
  if (diff > 2 && diff <= 7) return `${diff}天前`
  if (diff >= 8 && diff <= 14) return '上周'
  if (diff >= 15 && diff <= 30) return '本月早些时候'
  if (diff < 0) return `${-diff}天后`
  return ''
}

/** Loaded todos keyed by id, occurrences by id and day. */
export const historyKey = (t: { id: number; taskDate?: string | null; _isRecurringInstance?: boolean }) =>
  t._isRecurringInstance ? `${t.id}@${t.taskDate ?? ''}` : String(t.id)
