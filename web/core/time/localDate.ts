// Helpers on the device's own zone, for places that show the device calendar (the user's zone is elsewhere).
import { parseTimeValue, type TimeValue } from './offsetRule'
import { pad2 } from './wallClock'

function localDateOf(d: Date): string {
  return `${String(d.getFullYear()).padStart(4, '0')}-${pad2(d.getMonth() + 1)}-${pad2(d.getDate())}`
}

/** The device-local date (YYYY-MM-DD) of a time value, or "" when it does not read. */
export function formatLocalDate(value: TimeValue): string {
  const ms = parseTimeValue(value)
  return Number.isNaN(ms) ? '' : localDateOf(new Date(ms))
}

export function todayLocalDate(): string {
  return localDateOf(new Date())
}

export function yesterdayLocalDate(): string {
  const now = new Date()
  return localDateOf(new Date(now.getFullYear(), now.getMonth(), now.getDate() - 1))
}

/** "今天", "昨天", or the date in Chinese long form with its weekday. */
export function formatFriendlyDate(date: string): string {
  if (date === todayLocalDate()) return '今天'
  if (date === yesterdayLocalDate()) return '昨天'
  const [y, m, d] = date.split('-').map(Number) as [number, number, number]
  return new Date(y, m - 1, d).toLocaleDateString('zh-CN', {
    year: 'numeric',
    month: 'long',
    day: 'numeric',
    weekday: 'long',
  })
}

/** Whether two time values fall on the same device-local day. */
export function isSameLocalDay(a: TimeValue, b: TimeValue): boolean {
  const [x, y] = [formatLocalDate(a), formatLocalDate(b)]
  return x !== '' && x === y
}
