import { describe, expect, it } from 'vitest'
import { toServiceClock } from '@/features/todos/serviceClock'
import type { Todo } from '@/features/todos/todoTypes'
import { loadDays, monthGrid, monthSummary, withCompletedInbox } from './calendarMonth'

const todo = (id: number, over: Partial<Todo> = {}): Todo => ({ id, title: `t${id}`, status: 'pending', ...over })

describe('work calendar month', () => {
  it('covers 42 days from the Monday on or before the 1st', () => {
    const grid = monthGrid(2026, 12)
    expect([grid[0]!.date, grid[41]!.date, grid.filter((d) => d.inMonth).length]).toEqual(['2026-11-30', '2027-01-10', 31])
  })

  it('reads each day from its own answer, and a month whose every day failed as a failed load', async () => {
    const days = ['2026-12-01', '2026-12-02', '2026-12-03']
    const byDay = await loadDays(days, async (d) => {
      if (d === '2026-12-02') throw new Error('down')
      return [todo(Number(d.slice(8)), { taskDate: d })]
    })
    expect([...byDay!].map(([d, l]) => [d, l.map((t) => t.id)])).toEqual([
      ['2026-12-01', [1]],
      ['2026-12-02', []],
      ['2026-12-03', [3]],
    ])
    expect(await loadDays(days, () => Promise.reject(new Error('down')))).toBeNull()
  })

  it.each(['Asia/Shanghai', 'America/New_York'])('puts a completed inbox todo on its completion day in %s and counts the month only', (zone) => {
    const grid = monthGrid(2026, 12)
    const byDay = new Map(grid.map((d) => [d.date, [] as Todo[]]))
    byDay.get('2026-11-30')!.push(todo(5))
    const doneAt = new Date(`${toServiceClock('2026-12-03T23:30', zone)}:00+08:00`).toISOString()
    withCompletedInbox(byDay, [todo(1, { status: 'completed', completedAt: doneAt })], zone)
    expect(byDay.get('2026-12-03')!.map((t) => t.id)).toEqual([1])
    expect(monthSummary(byDay, grid).map((s) => s.value)).toEqual(['1', '1', '1'])
  })
})
