import { describe, expect, it, vi } from 'vitest'
import { beginnerDoneCount, loadBeginnerState, type BeginnerSources } from './beginnerPath'

function sources(over: Partial<BeginnerSources> = {}): BeginnerSources {
  return {
    signedIn: () => true,
    today: () => '2026-03-31',
    statistics: vi.fn(async () => ({ totalRecords: 12, totalUniqueTags: 3 })),
    todos: vi.fn(async () => [{ id: 1 }, { id: 2 }]),
    reviews: vi.fn(async () => [{ date: '2026-03-30' }]),
    analyticsVisited: () => false,
    ...over,
  }
}

describe('loadBeginnerState', () => {
  it('ticks steps from the answers and asks reviews of the last 90 days', async () => {
    const s = sources()
    const state = await loadBeginnerState(s)
    expect(state).toEqual({ records: 12, tags: 3, todos: 2, imprint: true, analytics: false })
    expect(s.reviews).toHaveBeenCalledWith('2026-01-01', '2026-03-31')
    expect(beginnerDoneCount(state)).toBe(4)
  })

  it('leaves only the failed steps undone', async () => {
    const state = await loadBeginnerState(sources({
      statistics: async () => { throw new Error('500') },
      reviews: async () => [],
      analyticsVisited: () => true,
    }))
    expect(state).toEqual({ records: 0, tags: 0, todos: 2, imprint: false, analytics: true })
    expect(beginnerDoneCount(state)).toBe(2)
  })

  it('sends nothing for a visitor and keeps all five steps open', async () => {
    const s = sources({ signedIn: () => false })
    const state = await loadBeginnerState(s)
    expect(beginnerDoneCount(state)).toBe(0)
    expect(s.statistics).not.toHaveBeenCalled()
    expect(s.todos).not.toHaveBeenCalled()
    expect(s.reviews).not.toHaveBeenCalled()
  })

  it('reads odd answers as nothing done', async () => {
    const state = await loadBeginnerState(sources({
      statistics: async () => ({ totalRecords: '12', totalUniqueTags: -1 }),
      todos: async () => ({ todos: [] }),
      reviews: async () => null,
    }))
    expect(beginnerDoneCount(state)).toBe(0)
  })
})
