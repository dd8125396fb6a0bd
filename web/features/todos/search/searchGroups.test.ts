import { describe, expect, it } from 'vitest'
import { groupSearchHits, searchDayLabel, searchHitRoute, searchPriorityBadge, type SearchHit } from './searchGroups'
import { activeFilterCount, emptySearchFilters, searchParams } from './searchQuery'

const TODAY = '2026-12-17' // a Thursday; its Sunday-to-Saturday week is 13–19
const hit = (id: number, taskDate: string | null): SearchHit => ({ id, title: `t${id}`, taskDate, status: 'pending' })

describe('groupSearchHits', () => {
  it('groups today, inbox, this week and history in that order and drops later days', () => {
    const hits = [hit(1, '2026-12-01'), hit(2, '2026-12-19'), hit(3, null), hit(4, TODAY), hit(5, '2026-12-13'), hit(6, '2026-12-20')]
    expect(groupSearchHits(hits, TODAY).map((g) => [g.label, g.items.map((h) => h.id)])).toEqual([
      ['今日任务', [4]],
      ['收集箱', [3]],
      ['本周任务', [2, 5]],
      ['历史任务', [1]],
    ])
  })

  it('shows ten history results and counts the rest', () => {
    const hits = Array.from({ length: 13 }, (_, i) => hit(i, '2026-11-01'))
    const [history] = groupSearchHits(hits, TODAY)
    expect(history).toMatchObject({ key: 'history', more: 3 })
    expect(history!.items).toHaveLength(10)
  })
})

describe('searchDayLabel', () => {
  it.each([
    [TODAY, '今天'],
    ['2026-12-16', '昨天'],
    ['2026-12-18', '明天'],
    ['2026-03-05', '3月5日'],
    [null, ''],
  ])('%s → %s', (day, label) => {
    expect(searchDayLabel(day, TODAY)).toBe(label)
  })
})

describe('searchPriorityBadge', () => {
  it.each([
    [true, 1, '重要紧急'],
    [true, 3, '重要不紧急'],
    [false, 1, '紧急不重要'],
    [false, 2, '不紧急不重要'],
    [false, null, undefined],
  ])('important %s, priority %s → %s', (isImportant, priority, label) => {
    expect(searchPriorityBadge({ isImportant, priority })?.label).toBe(label)
  })
})

describe('searchHitRoute', () => {
  it.each([
    ['today', { path: '/todo', query: { date: TODAY, highlight: '4' } }],
    ['inbox', { path: '/inbox', query: { highlight: '4' } }],
    ['week', { path: '/week', query: { highlight: '4' } }],
    ['history', { path: '/todo-history', query: { highlight: '4' } }],
  ] as const)('%s', (group, route) => {
    expect(searchHitRoute(hit(4, TODAY), group)).toEqual(route)
  })
})

describe('searchParams', () => {
  it('sends nothing without a query or a filter', () => {
    expect(searchParams('  ', emptySearchFilters())).toBeNull()
  })

  it('sends the trimmed query and every filter as the editor writes the quadrant', () => {
    const filters = { statuses: ['pending', 'completed'], quadrant: 'important-not-urgent' as const, dateFrom: '2026-12-01', dateTo: '' }
    expect(searchParams(' 周报 ', filters)).toEqual({
      q: '周报',
      status: 'pending,completed',
      isImportant: 'true',
      priority: '3',
      dateFrom: '2026-12-01',
    })
    expect(activeFilterCount(filters)).toBe(3)
    expect(searchParams('', { ...emptySearchFilters(), dateTo: '2026-12-31' })).toEqual({ dateTo: '2026-12-31' })
  })
})
