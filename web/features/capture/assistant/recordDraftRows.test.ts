import { describe, expect, it } from 'vitest'
import { CONFLICT_CHECK_FAILED_TEXT, MALFORMED_ANSWER_TEXT, conflictStop, draftFromAnswer, rowsToSave } from './recordDraftRows'
import type { DraftRow } from './recordDraftText'

const row = (start: string, end: string, content = '读书', tags: string[] = []): DraftRow => ({ start, end, content, tags })
const NOW = Date.parse('2026-03-10T14:00:00Z') // 22:00 in Shanghai
const save = (rows: DraftRow[], zone = 'Asia/Shanghai') => rowsToSave(rows, { zone, now: NOW })

describe('rows from the answer', () => {
  it('takes record items with well-formed times and valid distinct tags, and gathers the new tags', () => {
    const draft = draftFromAnswer({
      recordsOnly: true,
      reply: '好的',
      items: [
        { type: 'record', data: { content: ' 写方案 ', startTime: '2026-03-10 09:00', endTime: '2026-03-10T10:00' }, suggestedTags: ['工作', '工作', 'a#b'], newSuggestedTags: ['方案'], source: '上午写方案' },
        { type: 'todo', data: { title: '开会' } },
        { type: 'record', data: { content: '午饭', startTime: '12点', endTime: '2026-03-10 13:00:00' } },
      ],
    })
    expect(draft).toEqual({
      rows: [
        { start: '2026-03-10T09:00', end: '2026-03-10T10:00', content: '写方案', tags: ['工作', '方案'] },
        { start: '', end: '', content: '午饭', tags: [] },
      ],
      newTags: ['方案'],
      sources: ['上午写方案', ''],
      reply: '好的',
    })
  })

  it.each([
    ['no records-only mark', { items: [] }],
    ['more than 30 items', { recordsOnly: true, items: Array(31).fill({ type: 'record', data: {} }) }],
  ])('refuses an answer with %s', (_name, answer) => {
    expect(draftFromAnswer(answer as never)).toEqual({ error: MALFORMED_ANSWER_TEXT })
  })
})

describe('checks before saving', () => {
  it('saves a row across midnight as one record in the user zone', () => {
    expect(save([row('2026-03-09T22:00', '2026-03-10T01:00', '值班', ['工作'])])).toEqual({
      rows: [{ startTime: '2026-03-09T14:00:00.000Z', endTime: '2026-03-09T17:00:00.000Z', content: '值班', tags: ['工作'], originalText: '22:00-01:00 值班' }],
    })
  })

  it.each([
    ['empty content', [row('2026-03-10T09:00', '2026-03-10T10:00', ' ')], '第 1 条：请填写 1～1000 字的活动内容'],
    ['a missing end', [row('2026-03-10T09:00', '')], '第 1 条：请补充开始和结束时间，AI 不会猜测缺失时间'],
    ['an impossible date', [row('2026-02-30T09:00', '2026-02-30T10:00')], '第 1 条：日期或时间无效，请重新选择'],
    ['an end before the start', [row('2026-03-10T09:00', '2026-03-10T08:00')], '第 1 条：结束时间必须晚于开始时间；跨午夜请调整结束日期'],
    ['an end not yet reached', [row('2026-03-10T21:00', '2026-03-10T23:00')], '第 1 条：尚未发生的时间不能作为已完成记录保存。请核对日期及上午/下午，直接修改时间即可，不需要刷新页面'],
    ['too many tags', [row('2026-03-10T09:00', '2026-03-10T10:00', 'x', ['a', 'b', 'c', 'd', 'e', 'f'])], '第 1 条：最多选择 5 个有效标签'],
    ['two rows that overlap', [row('2026-03-10T09:00', '2026-03-10T10:00'), row('2026-03-10T09:30', '2026-03-10T10:30')], '第 1、2 行时间重叠，请修改时间或删除其中一行'],
  ])('refuses %s', (_name, rows, error) => {
    expect(save(rows)).toEqual({ error })
  })

  it('refuses a time skipped by the clock change of the user zone', () => {
    expect(save([row('2026-03-08T02:30', '2026-03-08T03:30')], 'America/New_York'))
      .toEqual({ error: '第 1 条：日期或时间无效，请检查当前时区下的时间' })
  })

  it('accepts an end within one minute from now', () => {
    expect(save([row('2026-03-10T21:00', '2026-03-10T22:01')])).toHaveProperty('rows')
  })
})

describe('the conflict check', () => {
  it.each([
    ['no conflicts', { conflicts: [{ index: 0, duplicate: false, count: 0 }, { index: 1, duplicate: false, count: 0 }] }, null],
    ['a duplicate', { conflicts: [{ index: 0, duplicate: false, count: 0 }, { index: 1, duplicate: true, count: 1 }] }, '第 2 行已存在相同记录，请修改时间或删除该行。已有记录不会被覆盖。'],
    ['an overlap', { conflicts: [{ index: 0, duplicate: false, count: 1 }, { index: 1, duplicate: false, count: 0 }] }, '第 1 行与已有记录时间重叠，请修改时间或删除该行。已有记录不会被覆盖。'],
    ['a missing entry', { conflicts: [{ index: 0, duplicate: false, count: 0 }] }, CONFLICT_CHECK_FAILED_TEXT],
    ['a repeated index', { conflicts: [{ index: 0, duplicate: false, count: 0 }, { index: 0, duplicate: false, count: 0 }] }, CONFLICT_CHECK_FAILED_TEXT],
    ['no list', {}, CONFLICT_CHECK_FAILED_TEXT],
  ])('reads %s', (_name, answer, stop) => {
    expect(conflictStop(answer, 2)).toBe(stop)
  })
})
