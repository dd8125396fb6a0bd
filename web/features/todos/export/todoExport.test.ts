import { describe, expect, it } from 'vitest'
import { todosInExportRange, type ExportRange } from './exportRange'
import { buildTodoCsv, exportFileName } from './todoCsv'
import { buildTodoPrintDocument } from './todoPrintDocument'

const SITE = 'https://www.velquora.com'

describe('buildTodoCsv', () => {
  it('writes a BOM, the header, doubled quotes, priority 3 when absent and the trailer', () => {
    const csv = buildTodoCsv(
      [
        { title: '读 "深度工作", 第2章', status: 'completed', taskDate: '2026-12-19', priority: 1, tags: ['学习', '阅读'], completedAt: '2026-12-19T08:05:00Z' },
        { title: '=SUM(A1)', status: 'pending', taskDate: null, tag: '工作' },
      ],
      SITE,
      'Asia/Shanghai',
    )
    expect(csv.split('\n')).toEqual([
      '\uFEFF任务,状态,日期,优先级,标签,完成时间',
      '"读 ""深度工作"", 第2章",已完成,2026-12-19,1,"学习, 阅读",2026/12/19 16:05:00',
      '"=SUM(A1)",待开始,,3,"工作",',
      '',
      `"来自溪笺 ${SITE}"`,
      '',
    ])
  })

  it('names the file by range and today', () => {
    expect(exportFileName('本周', '2026-12-19', 'csv')).toBe('本周待办-2026-12-19.csv')
  })
})

describe('todosInExportRange', () => {
  const todos = ['2026-12-14', '2026-12-20', '2026-12-13', '2026-11-30', '2026-10-01', '2026-09-30', '2025-12-20', null].map(
    (taskDate, id) => ({ id, taskDate }),
  )
  it.each<[ExportRange, string, number[]]>([
    ['today', '2026-12-20', [1]],
    ['week', '2026-12-20', [0, 1]], // a Sunday: the Monday six days before to that Sunday
    ['month', '2026-12-20', [0, 1, 2]],
    ['quarter', '2026-12-20', [0, 1, 2, 3, 4]],
    ['year', '2026-12-20', [0, 1, 2, 3, 4, 5]],
    ['all', '2026-12-20', [0, 1, 2, 3, 4, 5, 6, 7]],
  ])('%s around %s', (range, today, ids) => {
    expect(todosInExportRange(todos, range, today).map((t) => t.id)).toEqual(ids)
  })
})

describe('buildTodoPrintDocument', () => {
  it('escapes every cell and counts the todos', () => {
    const html = buildTodoPrintDocument(
      [{ title: '<img src=x onerror=alert(1)>', status: 'pending', tags: ['a&b'] }],
      '本周',
      new Date('2026-12-19T08:00:00Z'),
      SITE,
      'UTC',
    )
    expect(html).toContain('<title>本周待办清单</title>')
    expect(html).toContain('&lt;img src=x onerror=alert(1)&gt;')
    expect(html).toContain('a&amp;b')
    expect(html).not.toContain('<img')
    expect(html).toContain('导出时间：2026/12/19 08:00:00 · 共 1 条')
  })
})
