// What a card dropped on another kanban column changes.

import type { TodoStatus } from '../todoTypes'

export type KanbanStatus = TodoStatus

export interface DroppedCard {
  id?: number | null
  status: string
  progress?: number | null
}

export interface KanbanDropChange {
  status: KanbanStatus
  progress: number
  completedAt: string | null
}

/** The new values of a card moved to a column, or null when the move changes nothing. */
export function kanbanDropChange(card: DroppedCard, target: KanbanStatus, now: Date): KanbanDropChange | null {
  if (card.id == null || card.status === target) return null
  const progress = card.progress ?? 0
  switch (target) {
    case 'pending':
      return { status: target, progress: 0, completedAt: null }
    case 'completed':
      return { status: target, progress: 100, completedAt: now.toISOString() }
    case 'in-progress': {
      const moved = card.status === 'pending' && progress === 0 ? 5 : card.status === 'completed' || card.status === 'cancelled' ? 50 : progress
      return { status: target, progress: moved, completedAt: null }
    }
    case 'cancelled':
      return { status: target, progress, completedAt: null }
  }
}

/** The sort orders a column's cards get after a reorder: their positions. */
export function columnSortOrders(cards: readonly { id?: number | null }[]): { id: number; sortOrder: number }[] {
  return cards.flatMap((card, sortOrder) => (card.id == null ? [] : [{ id: card.id, sortOrder }]))
}
