import { describe, expect, it } from 'vitest'
import type { Todo } from '@/features/todos/todoTypes'
import { linkableTodos, recentCompletedSince } from './linkableTodos'

const todo = (id: number, status: Todo['status'], completedAt?: string): Todo => ({ id, title: `t${id}`, status, completedAt })

describe('todos the timeline editor offers', () => {
  it.each([
    ['Beijing', 'Asia/Shanghai', '2026-03-06T16:00:00.000Z'],
    ['New York', 'America/New_York', '2026-03-07T05:00:00.000Z'],
  ])('counts three days back from midnight in %s', (_name, zone, instant) => {
    expect(recentCompletedSince('2026-03-10', zone)).toBe(Date.parse(instant))
  })

  const since = Date.parse('2026-03-06T16:00:00Z')
  const list = [todo(1, 'pending'), todo(2, 'in-progress'), todo(3, 'completed', '2026-03-08T02:00:00Z'), todo(4, 'cancelled')]
  const fetched = [todo(3, 'completed', '2026-03-08T02:00:00Z'), todo(5, 'completed', '2026-03-06T15:59:00Z'), todo(6, 'completed', '2026-03-06T16:00:00Z')]

  it.each([
    ['switched off: open todos only', false, [1, 2]],
    ['switched on: also those completed since that midnight, once each', true, [1, 2, 3, 6]],
  ])('%s', (_name, shown, ids) => {
    expect(linkableTodos(list, fetched, shown, since).map((t) => t.id)).toEqual(ids)
  })
})
