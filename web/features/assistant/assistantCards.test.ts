import { describe, expect, it } from 'vitest'
import type { AssistantParseItem } from '@/core/api/services/assistantApi'
import { batchSummary, blockedReason, cardFromItem, retypeCard, tagChips } from './assistantCards'

const item = (fields: Partial<AssistantParseItem>): AssistantParseItem => ({ type: 'record', data: {}, ...fields })

describe('draft cards', () => {
  it('puts known tags before new ones, without blanks or repeats, and preselects the first', () => {
    const card = cardFromItem(item({ suggestedTags: [' 工作 ', '', '学习'], newSuggestedTags: ['学习', '健身'], data: { content: 'x', startTime: 'a', endTime: 'b' } }))
    expect(card.tagChips).toEqual([{ name: '工作', isNew: false }, { name: '学习', isNew: false }, { name: '健身', isNew: true }])
    expect(card.selectedTags).toEqual(['工作'])
    expect(tagChips({})).toEqual([])
  })

  it.each([
    ['a record with both times', 'record', { content: '写方案', startTime: '2026-03-01 09:00', endTime: '2026-03-01 11:00' }, [['开始', '2026-03-01 09:00'], ['结束', '2026-03-01 11:00']], '写方案', null],
    ['a record with a start only', 'record', { content: '复习', startTime: '2026-03-01 20:00' }, [['开始', '2026-03-01 20:00']], '复习', '这句话没有时间信息，无法记为时间记录'],
    ['a todo with day and time', 'todo', { title: '开会', taskDate: '2026-03-02', dueTime: '15:00' }, [['日期', '2026-03-02'], ['时间', '15:00']], '开会', null],
    ['a todo titled by its content', 'todo', { content: '买菜' }, [], '买菜', null],
    ['an inbox item', 'inbox', { title: '周报自动生成', startTime: 'x', endTime: 'y' }, [], '周报自动生成', null],
    ['an empty todo', 'todo', {}, [], '', '这条没有内容，无法记录'],
  ])('shows %s', (_name, type, data, fields, title, blocked) => {
    const card = cardFromItem(item({ type, data, typeCertainty: 'explicit' }))
    expect(card.fields.map((f) => [f.label, f.value])).toEqual(fields)
    expect(card.title).toBe(title)
    expect(blockedReason(card)).toBe(blocked)
  })

  it('lets a guessed record without an end become a todo, and not back', () => {
    const card = cardFromItem(item({ data: { content: '复习', startTime: '2026-03-01 20:00' }, typeCertainty: 'guess' }))
    expect(card.ambiguous).toBe(true)
    expect(retypeCard(card, 'todo')).toBe(true)
    expect(card).toMatchObject({ type: 'todo', title: '复习', fields: [] })
    expect(blockedReason(card)).toBeNull()
    expect(retypeCard(card, 'record')).toBe(false)
    expect(card.type).toBe('todo')
  })

  it('keeps an explicit type', () => {
    const card = cardFromItem(item({ type: 'todo', data: { title: 'x' }, typeCertainty: 'explicit' }))
    expect(card.ambiguous).toBe(false)
    expect(retypeCard(card, 'record')).toBe(false)
  })

  it.each([
    [{ ok: 1, failed: 1, skipped: 1 }, '已记录 1 条，1 条失败，可单独重试'],
    [{ ok: 2, failed: 0, skipped: 1 }, '已记录 2 条，1 条因缺少时间未记录，可改成待办或补充时间后重试'],
    [{ ok: 3, failed: 0, skipped: 0 }, '✅ 已记录 3 条'],
  ])('sums a batch %j', (outcome, text) => expect(batchSummary(outcome)).toBe(text))
})
