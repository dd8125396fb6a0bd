import { describe, expect, it } from 'vitest'
import { appI18n } from '@/core/i18n/appI18n'
import { buildPreviewRows } from './homePreview'
import { findOverlap, recordsFromRows, type SaveRequest } from './homeNewRecords'

const t = (key: string, params?: Record<string, unknown>) => appI18n.global.t(key, params ?? {})
const request: SaveRequest = { text: '', images: [{ path: '/uploads/a.jpg', name: 'a.jpg', size: 1 }], rating: 3, linkedTodoId: null }
const rows = buildPreviewRows('08:00-09:00 晨跑 #运动\n09:00-10:00 #学习\n10:00-11:00 读书 #学习/阅读', '2026-03-10', [], t, 'Asia/Shanghai')

describe('recordsFromRows', () => {
  it('builds one record per valid row with its own tags and the shared images and rating', () => {
    const records = recordsFromRows(rows, request, undefined, new Date('2026-03-10T05:00:00Z'))
    expect(records.map((r) => [r.start_time, r.content, r.tags])).toEqual([
      ['2026-03-10T00:00:00.000Z', '晨跑', ['运动']],
      ['2026-03-10T02:00:00.000Z', '读书', ['学习']],
    ])
    expect(records[1]).toMatchObject({
      original_text: '10:00-11:00 读书 #学习/阅读', images: ['/uploads/a.jpg'], rating: 3, todo_id: null,
      hierarchicalTags: [{ primary: '学习', secondary: '阅读', full: '学习/阅读' }], created_at: '2026-03-10T05:00:00.000Z',
    })
  })

  it.each([
    ['its tags', { tags: ['工作/周报', '写作'] }, ['工作/周报', '写作']],
    ['its single older tag', { tags: [], tag: '工作' }, ['工作']],
  ])('gives every row the linked todo’s tags: %s', (_name, todoTags, tags) => {
    const todo = { id: 9, status: 'pending', ...todoTags }
    const records = recordsFromRows(rows, { ...request, linkedTodoId: 9 }, todo)
    expect(records.every((r) => r.todo_id === 9 && r.tags.join() === tags.join())).toBe(true)
    expect(records[0]!.hierarchicalTags).toEqual(tags.map((tag) => ({ primary: tag.split('/')[0], full: tag })))
  })
})

describe('findOverlap', () => {
  const held = [{ id: 1, start_time: '2026-03-10T01:00:00Z', end_time: '2026-03-10T02:00:00Z' }]
  it.each([
    ['inside', '2026-03-10T01:15:00Z', '2026-03-10T01:45:00Z', 1],
    ['across the start', '2026-03-10T00:30:00Z', '2026-03-10T01:30:00Z', 1],
    ['touching the end', '2026-03-10T02:00:00Z', '2026-03-10T03:00:00Z', undefined],
    ['touching the start', '2026-03-10T00:00:00Z', '2026-03-10T01:00:00Z', undefined],
  ])('%s', (_name, start_time, end_time, id) => {
    expect(findOverlap([{ start_time, end_time }], held)?.id).toBe(id)
  })
})
