import { describe, expect, it } from 'vitest'
import { linkedTodoChoices } from './linkedTodoChoices'
import { pickedRangeProblem, presetEnd, rangeInText, writeRangeAtLine } from './timePicker'

describe('quick-input time picker', () => {
  it.each([['09:00', 30, '09:30'], ['23:30', 60, '00:30'], ['22:00', 180, '01:00']])('%s plus %i minutes ends %s', (start, minutes, end) => {
    expect(presetEnd(start, minutes)).toBe(end)
  })

  const held = [{ start: 9 * 60, end: 10 * 60, label: '09:00-10:00' }, { start: 23 * 60, end: 24 * 60 + 30, label: '23:00-00:30' }]
  it.each([
    ['09:00', '09:00', '开始时间和结束时间不能相同'],
    ['09:30', '11:00', '该时间段与已有记录冲突（09:00-10:00），请选择其他时间'],
    ['10:00', '11:00', null],
    ['23:45', '00:10', '该时间段与已有记录冲突（23:00-00:30），请选择其他时间'],
    ['08:00', '09:00', null],
  ])('%s-%s: %s', (start, end, problem) => {
    expect(pickedRangeProblem(start, end, held)).toBe(problem)
  })

  it.each([
    ['读书 #学习', 2, '09:00-10:00 读书 #学习'],
    ['08:00-08:30 读书', 5, '09:00-10:00 读书'],
    ['第一行\n7:00～7:30 跑步', 8, '第一行\n7:00～7:30 跑步'.replace('7:00～7:30 跑步', '09:00-10:00 7:00～7:30 跑步')],
    ['第一行\n7:00-7:30 跑步', 9, '第一行\n09:00-10:00 跑步'],
    ['', 0, '09:00-10:00 '],
  ])('writes the range into %j', (text, cursor, written) => {
    expect(writeRangeAtLine(text, cursor, '09:00', '10:00').text).toBe(written)
  })

  it.each([
    ['09:00-10:30 读书', { start: '09:00', end: '10:30' }],
    ['早上 7:05到8:00 跑步', { start: '07:05', end: '08:00' }],
    ['22：00至24：00 看书', { start: '22:00', end: '00:00' }],
    ['读书一小时', null],
  ])('follows the range in %j', (text, range) => {
    expect(rangeInText(text)).toEqual(range)
  })
})

describe('linkedTodoChoices', () => {
  it('offers open todos and those completed since midnight two days ago', () => {
    const now = new Date(2026, 2, 10, 15, 0)
    const todos = [
      { id: 1, title: '写周报', status: 'pending' },
      { id: 2, title: '改方案', status: 'in-progress' },
      { id: 3, title: '前天做完', status: 'completed', completedAt: new Date(2026, 2, 8, 0, 5).toISOString() },
      { id: 4, title: '三天前做完', status: 'completed', completedAt: new Date(2026, 2, 7, 23, 59).toISOString() },
      { id: 5, title: '取消了', status: 'cancelled' },
    ]
    expect(linkedTodoChoices(todos, now).map((t) => t.id)).toEqual([1, 2, 3])
  })
})

describe('heldSpansOf', () => {
  it('places a day’s records on its minutes, an end past midnight above 1440', async () => {
    const { heldSpansOf } = await import('./heldSpans')
    const spans = heldSpansOf([
      { start_time: '2026-03-10T09:00:00+08:00', end_time: '2026-03-10T10:00:00+08:00' },
      { start_time: '2026-03-10T23:00:00+08:00', end_time: '2026-03-11T00:30:00+08:00' },
    ], '2026-03-10', 'Asia/Shanghai')
    expect(spans).toEqual([{ start: 540, end: 600, label: '09:00-10:00' }, { start: 1380, end: 1470, label: '23:00-00:30' }])
  })
})
