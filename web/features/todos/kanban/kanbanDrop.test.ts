import { describe, expect, it } from 'vitest'
import { columnSortOrders, kanbanDropChange, type DroppedCard, type KanbanStatus } from './kanbanDrop'

const NOW = new Date('2026-12-19T08:30:00Z')

describe('kanbanDropChange', () => {
  it.each<[string, DroppedCard, KanbanStatus, ReturnType<typeof kanbanDropChange>]>([
    ['completed → in progress', { id: 1, status: 'completed', progress: 100 }, 'in-progress', { status: 'in-progress', progress: 50, completedAt: null }],
    ['cancelled → in progress', { id: 1, status: 'cancelled', progress: 20 }, 'in-progress', { status: 'in-progress', progress: 50, completedAt: null }],
    ['pending at 0 → in progress', { id: 1, status: 'pending', progress: 0 }, 'in-progress', { status: 'in-progress', progress: 5, completedAt: null }],
    ['pending without progress → in progress', { id: 1, status: 'pending' }, 'in-progress', { status: 'in-progress', progress: 5, completedAt: null }],
    ['pending at 30 keeps it', { id: 1, status: 'pending', progress: 30 }, 'in-progress', { status: 'in-progress', progress: 30, completedAt: null }],
    ['→ completed', { id: 1, status: 'in-progress', progress: 40 }, 'completed', { status: 'completed', progress: 100, completedAt: NOW.toISOString() }],
    ['→ pending', { id: 1, status: 'completed', progress: 100 }, 'pending', { status: 'pending', progress: 0, completedAt: null }],
    ['→ cancelled keeps progress', { id: 1, status: 'in-progress', progress: 40 }, 'cancelled', { status: 'cancelled', progress: 40, completedAt: null }],
    ['its own column', { id: 1, status: 'pending', progress: 0 }, 'pending', null],
    ['a card without an id', { id: null, status: 'pending' }, 'completed', null],
  ])('%s', (_name, card, target, change) => {
    expect(kanbanDropChange(card, target, NOW)).toEqual(change)
  })
})

describe('columnSortOrders', () => {
  it('numbers the cards by position', () => {
    expect(columnSortOrders([{ id: 4 }, { id: 2 }, { id: 9 }])).toEqual([
      { id: 4, sortOrder: 0 },
      { id: 2, sortOrder: 1 },
      { id: 9, sortOrder: 2 },
    ])
  })
})
