import { afterEach, describe, expect, it, vi } from 'vitest'
import type { Todo } from '@/features/todos/todoTypes'
import { backdatedInstant } from './backdate'
import { sevenDayTrend, tagShares, undoBody } from './completedStats'
import { splitFuture } from './futurePlans'
import { relativeDay } from './historyDays'
import { loadHistoryDays } from './loadHistory'

const todo = (id: number, over: Partial<Todo> = {}): Todo => ({ id, title: `t${id}`, status: 'pending', ...over })

describe('future plans', () => {
  it('folds a daily series with four occurrences into one plan with its first day', () => {
    const days = ['2026-12-23', '2026-12-21', '2026-12-22', '2026-12-24']
    const occurrences = days.map((taskDate) => todo(9, { taskDate, _isRecurringInstance: true, repeatDays: [] }))
    const { oneTime, plans } = splitFuture([...occurrences, todo(2, { taskDate: '2026-12-22' })])
    expect(oneTime.map((t) => t.id)).toEqual([2])
    expect(plans).toHaveLength(1)
    expect(plans[0]).toMatchObject({ nextDay: '2026-12-21', count: 4 })
  })
})

describe.each(['Asia/Shanghai', 'America/New_York'])('backdating in %s', (zone) => {
  afterEach(() => vi.useRealTimers())

  it('refuses two minutes ahead and accepts thirty seconds ahead', () => {
    vi.useFakeTimers()
    vi.setSystemTime(new Date(`${backdatedIso('2026-12-19T10:00', zone)}`).getTime() + 30_000)
    expect(backdatedInstant('2026-12-19T10:02', zone)).toEqual({ error: 'future' })
    expect(backdatedInstant('2026-12-19T10:01', zone)).toEqual({ iso: backdatedIso('2026-12-19T10:01', zone) })
    expect(backdatedInstant('2026-12-19 10:01', zone)).toEqual({ error: 'invalid' })
  })
})

function backdatedIso(wall: string, zone: string): string {
  const r = backdatedInstant(wall, zone, Number.POSITIVE_INFINITY)
  if (!('iso' in r)) throw new Error(r.error)
  return r.iso
}

describe('completed view', () => {
  it('reopens a recurring occurrence on its last completed day and a plain todo without a day', () => {
    expect(undoBody(todo(1, { isRecurring: true, completedDates: ['2026-12-01', '2026-12-10'] }))).toEqual({
      status: 'pending',
      completedAt: null,
      viewDate: '2026-12-10',
    })
    expect(undoBody(todo(1, { lastCompletedDate: '2026-12-12', completedDates: ['2026-12-10'] })).viewDate).toBe('2026-12-12')
    expect(undoBody(todo(2, { completedAt: '2026-12-10T01:00:00Z' }))).toEqual({ status: 'pending', completedAt: null })
  })

  it('counts tags of the last 30 days and scales the trend to the busiest day', () => {
    const done = [
      todo(1, { taskDate: '2026-12-19', tag: '工作/会议' }),
      todo(2, { taskDate: '2026-12-19', tags: ['工作'] }),
      todo(3, { taskDate: '2026-12-18' }),
      todo(4, { taskDate: '2026-11-01', tag: '旧' }),
    ]
    expect(tagShares(done, '2026-12-19')).toEqual([{ name: '工作', value: 2 }, { name: '', value: 1 }])
    const trend = sevenDayTrend(done, '2026-12-19')
    expect(trend.map((b) => b.day)).toEqual(['2026-12-13', '2026-12-14', '2026-12-15', '2026-12-16', '2026-12-17', '2026-12-18', '2026-12-19'])
    expect(trend.map((b) => b.height)).toEqual([4, 4, 4, 4, 4, 30, 60])
  })

  it.each([
    ['2026-12-19', { key: 'today', days: 0 }],
    ['2026-12-17', { key: 'dayBefore', days: 2 }],
    ['2026-12-12', { key: 'daysAgo', days: 7 }],
    ['2026-12-05', { key: 'lastWeek', days: 14 }],
    ['2026-11-19', { key: 'earlierThisMonth', days: 30 }],
    ['2026-11-18', null],
    ['2026-12-22', { key: 'daysLater', days: 3 }],
  ])('places %s relative to today as %o', (day, relative) => expect(relativeDay(day, '2026-12-19')).toEqual(relative))
})

describe('history loads', () => {
  it('merges the days that answered and treats a step whose every day failed as failed', async () => {
    const occurrence = (day: string) => todo(7, { taskDate: day, _isRecurringInstance: true })
    const merged = await loadHistoryDays(['2026-12-19', '2026-12-18', '2026-12-17'], async (d) => {
      if (d === '2026-12-18') throw new Error('down')
      return [occurrence(d), todo(1, { taskDate: d })]
    })
    expect([...merged!.keys()]).toEqual(['7@2026-12-19', '1', '7@2026-12-17'])
    expect(await loadHistoryDays(['2026-12-19'], () => Promise.reject(new Error('down')), merged!)).toBeNull()
  })
})
