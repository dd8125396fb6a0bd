import { describe, expect, it } from 'vitest'
import { focusRecordBody, focusRecordContent, workedHours } from './focusRecord'

describe('focus records', () => {
  it.each([
    [{ title: '  ' }, '专注'],
    [{ title: '跑步', source: 'quick_record' as const }, '专注：跑步'],
    [{ title: ' 写方案 ', id: 7 }, '待办：写方案'],
    [null, '专注'],
  ])('names %j as %s', (target, content) => expect(focusRecordContent(target)).toBe(content))

  it('takes the tags, else the single tag, and links the todo', () => {
    const start = new Date('2026-03-01T01:00:00Z')
    const end = new Date('2026-03-01T01:30:00Z')
    expect(focusRecordBody({ id: 3, title: 'x', tags: [], tag: '学习' }, start, end)).toEqual({
      content: '待办：x', startTime: '2026-03-01T01:00:00.000Z', endTime: '2026-03-01T01:30:00.000Z',
      tags: ['学习'], todoId: 3, importSource: 'focus_timer',
    })
    expect(focusRecordBody({ title: 'x' }, start, end)).not.toHaveProperty('todoId')
  })

  it.each([
    [0.25, 1.75, '高效'],
    [0.75, 2.25, '正常'],
    [1, 2.5, '低效'],
  ])('a todo estimated at 2 h with 1.5 h done that gains %f h has %f h: %s', (gain, actual, text) => {
    expect(workedHours(1.5, 2, gain)).toEqual({ actualTime: actual, efficiencyText: text })
  })

  it('rates nothing without an estimate', () => {
    expect(workedHours(null, undefined, 0.5)).toEqual({ actualTime: 0.5, efficiencyText: '' })
  })
})
