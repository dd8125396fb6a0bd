import { afterEach, describe, expect, it, vi } from 'vitest'
import { formatFriendlyDate, formatLocalDate, isSameLocalDay, todayLocalDate, yesterdayLocalDate } from './localDate'

// These follow the device zone, so cases are built from local fields and hold under any TZ.
describe('device-local dates', () => {
  afterEach(() => vi.useRealTimers())

  it('gives the local date of a time value', () => {
    expect(formatLocalDate(new Date(2026, 2, 10, 23, 30))).toBe('2026-03-10')
    expect(formatLocalDate(new Date(2026, 2, 10, 0, 0).getTime())).toBe('2026-03-10')
    expect(formatLocalDate('not a time')).toBe('')
  })

  it.each([
    ['today', new Date(2026, 9, 19, 10), '2026-10-19', '今天'],
    ['yesterday', new Date(2026, 9, 19, 0, 1), '2026-10-18', '昨天'],
    ['yesterday across a year end', new Date(2026, 0, 1, 8), '2025-12-31', '昨天'],
    ['an older date in long form', new Date(2026, 9, 19, 10), '2026-10-17', '2026年10月17日星期六'],
    ['a later date in long form', new Date(2026, 9, 19, 10), '2026-10-20', '2026年10月20日星期二'],
  ])('names %s', (_name, now, date, text) => {
    vi.useFakeTimers({ now })
    expect(formatFriendlyDate(date)).toBe(text)
  })

  it('knows today and yesterday', () => {
    vi.useFakeTimers({ now: new Date(2026, 2, 1, 12) })
    expect([todayLocalDate(), yesterdayLocalDate()]).toEqual(['2026-03-01', '2026-02-28'])
  })

  it.each([
    ['the same day', new Date(2026, 2, 10, 0, 5), new Date(2026, 2, 10, 23, 55), true],
    ['either side of midnight', new Date(2026, 2, 10, 23, 55), new Date(2026, 2, 11, 0, 5), false],
    ['an unreadable value', 'later', new Date(2026, 2, 10), false],
  ])('compares %s', (_name, a, b, same) => {
    expect(isSameLocalDay(a, b)).toBe(same)
  })
})
