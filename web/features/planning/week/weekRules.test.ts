import { describe, expect, it } from 'vitest'
import { toServiceClock } from '@/features/todos/serviceClock'
import type { Todo } from '@/features/todos/todoTypes'
import { dropBody, shiftWeekDays } from './weekDrop'
import { boardWeek, weekLabel } from './weekDays'
import { dayGroups, placeOnDays } from './weekPlacement'

const ZONES = ['Asia/Shanghai', 'America/New_York']
const todo = (over: Partial<Todo>): Todo => ({ id: 1, title: 't', status: 'pending', ...over })
const planned = (start: string, end: string, zone: string): Partial<Todo> => ({
  taskDate: start.slice(0, 10),
  plannedStartTime: toServiceClock(start, zone),
  plannedEndTime: toServiceClock(end, zone),
})
const daysWith = (placed: Map<string, Todo[]>) => [...placed].filter(([, l]) => l.length > 0).map(([d]) => d)
const weekOf = (today: string, offset = 0) => boardWeek(today, offset).map((d) => d.date)

describe.each(ZONES)('week placement in %s', (zone) => {
  it('places a span on every day it touches, across two weeks', () => {
    const t = todo(planned('2026-12-19T20:00', '2026-12-21T08:00', zone))
    expect(daysWith(placeOnDays([t], weekOf('2026-12-16'), zone))).toEqual(['2026-12-19', '2026-12-20'])
    expect(daysWith(placeOnDays([t], weekOf('2026-12-16', 1), zone))).toEqual(['2026-12-21'])
  })

  it('keeps a block ending at midnight on its own day', () => {
    const t = todo(planned('2026-12-16T23:00', '2026-12-17T00:00', zone))
    expect(daysWith(placeOnDays([t], weekOf('2026-12-16'), zone))).toEqual(['2026-12-16'])
  })

  it('places a series only on its days, from its start to its end', () => {
    const base = { isRecurring: true, repeatType: 'weekly' as const }
    const monThu = todo({ ...base, repeatDays: [1, 4], taskDate: '2026-12-01', repeatEndDate: '2026-12-16' })
    expect(daysWith(placeOnDays([monThu], weekOf('2026-12-16'), zone))).toEqual(['2026-12-14'])
    const daily = todo({ ...base, repeatDays: [], taskDate: '2026-12-18', completedDates: ['2026-12-19'] })
    const placed = placeOnDays([daily], weekOf('2026-12-16'), zone)
    expect(daysWith(placed)).toEqual(['2026-12-18', '2026-12-19', '2026-12-20'])
    expect(placed.get('2026-12-19')![0]).toMatchObject({ status: 'completed', viewDate: '2026-12-19' })
    expect(placed.get('2026-12-20')![0]!.status).toBe('pending')
  })
})

describe.each(ZONES)('dropping a card in %s', (zone) => {
  it.each([
    ['a two-day span', '2026-12-15T09:00', '2026-12-16T10:00', '2026-12-18T09:00', '2026-12-19T10:00'],
    ['an evening', '2026-12-15T20:00', '2026-12-15T22:00', '2026-12-18T20:00', '2026-12-18T22:00'],
  ])('keeps the wall times of %s', (_, start, end, newStart, newEnd) => {
    const body = dropBody(todo(planned(start, end, zone)), '2026-12-18', zone)
    expect(body).toEqual({
      taskDate: '2026-12-18',
      plannedStartTime: toServiceClock(newStart, zone),
      plannedEndTime: toServiceClock(newEnd, zone),
    })
  })

  it('does nothing for its own day, a series or a completed card', () => {
    expect(dropBody(todo(planned('2026-12-15T20:00', '2026-12-15T22:00', zone)), '2026-12-15', zone)).toBeNull()
    expect(dropBody(todo({ taskDate: '2026-12-15', isRecurring: true }), '2026-12-18', zone)).toBeNull()
    expect(dropBody(todo({ taskDate: '2026-12-15', status: 'completed' }), '2026-12-18', zone)).toBeNull()
    expect(dropBody(todo({ taskDate: null }), '2026-12-18', zone)).toEqual({ taskDate: '2026-12-18' })
  })
})

describe('board helpers', () => {
  it('shifts board spans clamped and without duplicates', () => {
    expect(shiftWeekDays([1, 2, 3], '2026-12-20')).toEqual([6])
    expect(shiftWeekDays([4, 5], '2026-12-14')).toEqual([0, 1])
  })

  it('labels the week and groups cards, leaving out a parent shown through its sub-task', () => {
    expect(weekLabel(boardWeek('2026-01-07', 0))).toBe('1月5日 — 1月11日 · 第2周')
    const groups = dayGroups([
      todo({ id: 1 }),
      todo({ id: 2, parentId: 1 }),
      todo({ id: 3, status: 'in-progress', priority: 3 }),
      todo({ id: 4, priority: 1 }),
    ])
    expect(groups.map((g) => [g.label, g.todos.map((t) => t.id)])).toEqual([
      ['进行中', [3]],
      ['未开始', [4, 2]],
    ])
  })
})
