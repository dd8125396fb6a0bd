import { describe, expect, it } from 'vitest'
import { createState } from '../state'
import { recordTable } from './recordTable'

const NOW = Date.parse('2025-03-12T04:00:00Z')
const order = (ids: readonly { id: number }[]) => ids.map(e => e.id)

describe('recordTable', () => {
  it('indexes the seeded records, newest start first', () => {
    const state = createState({ now: () => NOW })
    state.records.delete(8)
    const table = recordTable(state)
    expect(order(table.timelineOf(1).all())).toEqual([4, 3, 2, 1, 7, 6, 5, 9, 11, 10])
  })

  it('keeps the timeline in step with set, update, delete and reset', () => {
    const state = createState({ now: () => NOW })
    const table = recordTable(state)
    const moved = table.get(11)!
    table.update(moved, { startTime: '2025-03-11T12:00:00.000Z', endTime: '2025-03-11T12:30:00.000Z' })
    expect(order(table.timelineOf(1).all()).slice(0, 2)).toEqual([11, 4])
    expect(table.timelineOf(1).overlap(Date.parse('2025-03-11T12:10:00Z'), Date.parse('2025-03-11T12:20:00Z'))?.id).toBe(11)

    table.set(11, { ...moved, userId: 2 })
    expect(order(table.timelineOf(1).all())).not.toContain(11)
    expect(order(table.timelineOf(2).all())).toEqual([11])

    table.delete(4)
    expect(table.timelineOf(1).size).toBe(9)
    state.reset()
    expect(state.records).toBe(table)
    expect(table.timelineOf(1).size).toBe(11)
    expect(table.timelineOf(2).size).toBe(0)
  })
})
