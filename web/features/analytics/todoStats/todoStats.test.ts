import { describe, expect, it } from 'vitest'
import type { StoreRecord } from '@/features/capture/records/timeRecord.store'
import type { Todo } from '@/features/todos/todoTypes'
import { focusMinutesText, focusStatistics } from './focusStatistics'
import { periodDatesText } from './periodDatesText'
import { completionTrend, priorityDistribution, todoFigures, todoSuggestions } from './todoStatistics'

const todo = (id: number, status: Todo['status'], extra: Partial<Todo> = {}): Todo => ({ id, title: `t${id}`, status, ...extra })

describe('todo statistics', () => {
  const todos = [
    todo(1, 'completed', { estimatedTime: 2, actualTime: 2.5, priority: 1, completedAt: '2026-03-01T23:30:00Z' }),
    todo(2, 'completed', { estimatedTime: 1, actualTime: 1, completedAt: '2026-03-01T10:00:00Z' }),
    todo(3, 'pending', { priority: 2 }),
    todo(4, 'in-progress'),
    todo(5, 'cancelled'),
  ]

  it('leaves cancelled todos out and averages the estimate accuracy', () => {
    expect(todoFigures(todos)).toEqual({ completed: 2, inProgress: 1, pending: 1, rate: 50, accuracy: Math.round((75 + 100) / 2), comparable: 2 })
  })

  it('counts completions on the user zone day', () => {
    expect(completionTrend(todos, 'Asia/Shanghai')).toEqual([{ date: '2026-03-01', count: 1 }, { date: '2026-03-02', count: 1 }])
    expect(completionTrend(todos, 'UTC')).toEqual([{ date: '2026-03-01', count: 2 }])
  })

  it('counts a missing priority as 3', () => {
    expect(priorityDistribution(todos)).toEqual([{ priority: 3, count: 3 }, { priority: 1, count: 1 }, { priority: 2, count: 1 }])
  })

  it('says the estimates are accurate at 80 or more with a comparable todo', () => {
    const exact = [todo(1, 'completed', { estimatedTime: 1, actualTime: 1 })]
    expect(todoSuggestions(exact, todoFigures(exact)).map((s) => s.title)).toEqual(['时间预估准确', '全部完成'])
    expect(todoSuggestions(todos, todoFigures(todos)).map((s) => s.title)).toEqual(['关注高优先级任务', '时间预估准确'])
  })
})

function focus(id: number, start: string, minutes: number, extra: Partial<StoreRecord>): StoreRecord {
  const end = new Date(Date.parse(start) + minutes * 60_000).toISOString()
  return { id, start_time: start, end_time: end, content: '', tags: [], hierarchicalTags: [], original_text: '', images: [], rating: 0, import_source: 'focus_timer', capture_location: null, created_at: start, ...extra }
}

describe('focus statistics', () => {
  it('counts one todo on one day as one occurrence of several sessions', () => {
    const records = [
      focus(1, '2026-03-01T01:00:00Z', 25, { todo_id: 12 }),
      focus(2, '2026-03-01T02:00:00Z', 25, { todo_id: 12 }),
      focus(3, '2026-03-01T03:00:00Z', 10, { todo_id: 12 }),
      focus(4, '2026-03-02T03:00:00Z', 20, { todo_id: 12 }),
      focus(5, '2026-03-02T05:00:00Z', 30, { import_source: null, todo_id: 7, content: '待办：写周报' }),
      focus(6, '2026-03-02T06:00:00Z', 15, {}),
      focus(7, '2026-03-02T07:00:00Z', 15, {}),
      focus(8, '2026-03-02T08:00:00Z', -5, {}),
      focus(9, '2026-03-02T09:00:00Z', 30, { import_source: null, todo_id: null, content: '待办：无关联' }),
    ]
    const stats = focusStatistics(records, [{ id: 12, title: '读  论文', status: 'pending' }], 'Asia/Shanghai')
    expect(stats.items).toEqual([
      { title: '读 论文', occurrences: 2, sessions: 4, minutes: 80, average: 40 },
      { title: '独立专注', occurrences: 2, sessions: 2, minutes: 30, average: 15 },
      { title: '写周报', occurrences: 1, sessions: 1, minutes: 30, average: 30 },
    ])
    expect([stats.minutes, stats.kinds, stats.average]).toEqual([140, 3, 28])
  })

  it.each([[45, '45 分钟'], [60, '1 小时'], [135, '2 小时 15 分钟']])('%i minutes read %s', (m, text) => {
    expect(focusMinutesText(m)).toBe(text)
  })
})

describe('the statistics header dates', () => {
  it.each([
    ['year', { first: '2026-01-01', last: '2026-03-10' }, '2026年'],
    ['customRange', { first: '2026-03-01', last: '2026-03-10' }, '2026-03-01 至 2026-03-10'],
    ['month', { first: '2026-03-01', last: '2026-03-10' }, '2026年3月'],
  ] as const)('%s reads %s', (period, span, text) => {
    expect(periodDatesText(period, span)).toBe(text)
  })
  it('reads the cached months for all', () => {
    expect(periodDatesText('all', null, 'zh-CN', { first: '2024-05-02T00:00:00Z', last: '2026-03-01T00:00:00Z' })).toBe('2024年5月 - 2026年3月')
    expect(periodDatesText('all', null)).toBe('全部数据')
  })
})

describe('chart tooltips', () => {
  it('escape todo titles, which the chart shows as HTML', async () => {
    const { estimateChart } = await import('./todoCharts')
    const option = estimateChart([{ title: '<img onerror=x>', fullTitle: '<img onerror=x>', estimate: 1, actual: 1.5 }])
    expect(option.tooltip.formatter([{ dataIndex: 0 }])).toBe('&lt;img onerror=x&gt;<br/>预估: 1 小时<br/>实际: 1.5 小时<br/>超出 0.5 小时')
  })
})
