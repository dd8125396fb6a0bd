import { describe, expect, it } from 'vitest'
import type { AssistantParseItem } from '@/core/api/services/assistantApi'
import {
  AI_NO_TITLE_TEXT,
  AI_NOTHING_TEXT,
  aiRequestText,
  applyToAll,
  batchTodoBody,
  draftProblem,
  draftsFromAssistant,
  draftsFromLines,
  type BatchDraft,
  type DraftContext,
} from './batchDrafts'

const context: DraftContext = {
  location: 'scheduled',
  defaultDate: '',
  today: '2026-12-19',
  defaultTimes: (day) => ({ start: `${day}T09:00`, end: `${day}T09:30` }),
}
const item = (type: string, data: AssistantParseItem['data'], suggestedTags?: string[]): AssistantParseItem => ({
  type,
  data,
  suggestedTags,
})

describe('draftsFromLines', () => {
  it('dates scheduled drafts on the default day, else today, with that day’s times', () => {
    const [a] = draftsFromLines(['写周报'], context)
    expect(a).toMatchObject({ title: '写周报', taskDate: '2026-12-19', plannedStartTime: '2026-12-19T09:00', hasPlannedTime: false })
    expect(a!.clientId).toMatch(/^batch-todo-\d+-\d+$/)
    const [b] = draftsFromLines(['写周报'], { ...context, defaultDate: '2026-12-24' })
    expect(b!.taskDate).toBe('2026-12-24')
    const [c] = draftsFromLines(['写周报'], { ...context, location: 'inbox' })
    expect(c).toMatchObject({ location: 'inbox', taskDate: '' })
  })
})

describe('aiRequestText', () => {
  it('prefixes the instruction and refuses more than 1800 characters', () => {
    expect(aiRequestText('  买菜\n写周报 ')).toBe('请把下面的内容逐条整理为待办，不要创建时间记录。每一行优先作为一个独立待办：\n买菜\n写周报')
    expect(aiRequestText('字'.repeat(1801))).toBeNull()
    expect(aiRequestText('字'.repeat(1800))).not.toBeNull()
  })
})

describe('draftsFromAssistant', () => {
  const library = ['工作', '学习', '健康', '生活']

  it.each<[string, AssistantParseItem, Partial<BatchDraft>]>([
    ['an inbox item', item('inbox', { title: '想法' }), { location: 'inbox', taskDate: '', title: '想法' }],
    ['a dated item on its own day', item('todo', { title: 'a', taskDate: '2026-12-21' }), { taskDate: '2026-12-21', hasPlannedTime: false }],
    [
      'both times, a space read as T',
      item('todo', { content: '开会', startTime: '2026-12-22 14:00:00', endTime: '2026-12-22 15:00' }),
      { title: '开会', taskDate: '2026-12-22', plannedStartTime: '2026-12-22T14:00', plannedEndTime: '2026-12-22T15:00', hasPlannedTime: true },
    ],
    [
      'only a start: its day with the default times',
      item('todo', { title: 'a', startTime: '2026-12-23 14:00' }),
      { taskDate: '2026-12-23', plannedStartTime: '2026-12-23T09:00', hasPlannedTime: false },
    ],
    ['no day: today', item('record', { title: 'a' }), { taskDate: '2026-12-19' }],
    [
      'known tags only, three at most',
      item('todo', { title: 'a' }, ['工作', '新标签', '学习', '健康', '生活']),
      { tags: ['工作', '学习', '健康'] },
    ],
    [
      'no title: failed and opened',
      item('todo', { title: ' ' }),
      { status: 'error', errorMessage: AI_NO_TITLE_TEXT, expanded: true },
    ],
  ])('%s', (_name, answerItem, expected) => {
    const { drafts } = draftsFromAssistant({ items: [answerItem] }, library, context)
    expect(drafts[0]).toMatchObject(expected)
  })

  it('skips unknown items, keeps 30 and says how many there were', () => {
    const items = [item('unknown', { title: 'x' }), ...Array.from({ length: 32 }, (_, i) => item('todo', { title: `t${i}` }))]
    const result = draftsFromAssistant({ items }, library, context)
    expect(result.drafts).toHaveLength(30)
    expect(result.drafts[0]!.title).toBe('t0')
    expect(result.warning).toBe('AI 整理出 32 项，本次预览只保留前 30 项。')
  })

  it('shows the reply, else its own text, when nothing was found', () => {
    expect(draftsFromAssistant({ items: [item('unknown', {})], reply: '没看懂' }, library, context).error).toBe('没看懂')
    expect(draftsFromAssistant({ items: [] }, library, context).error).toBe(AI_NOTHING_TEXT)
  })
})

describe('draftProblem', () => {
  const [base] = draftsFromLines<unknown>(['写周报'], context)
  it.each<[string, Partial<BatchDraft>, string]>([
    ['a fine draft', {}, ''],
    ['an empty title', { title: '  ' }, '任务标题不能为空'],
    ['a dated draft without a day', { taskDate: '' }, '请选择任务日期'],
    ['an inbox draft needs no day', { location: 'inbox', taskDate: '' }, ''],
    ['an incomplete time', { hasPlannedTime: true, plannedEndTime: '' }, '请填写完整的开始和结束时间'],
    ['an end not after the start', { hasPlannedTime: true, plannedEndTime: '2026-12-19T09:00' }, '结束时间必须晚于开始时间'],
    ['a time switched off is not checked', { hasPlannedTime: false, plannedEndTime: '' }, ''],
  ])('%s', (_name, change, problem) => {
    expect(draftProblem({ ...base!, ...change })).toBe(problem)
  })
})

describe('batchTodoBody', () => {
  const [draft] = draftsFromLines<unknown>([' 写周报 '], context)
  const shift = (wall: string) => `${wall}+`

  it('converts planned times only for a dated draft with the time on', () => {
    expect(batchTodoBody({ ...draft!, hasPlannedTime: true, tags: ['工作'] }, undefined, shift)).toEqual({
      title: '写周报',
      description: '',
      tags: ['工作'],
      tag: '工作',
      taskDate: '2026-12-19',
      plannedStartTime: '2026-12-19T09:00+',
      plannedEndTime: '2026-12-19T09:30+',
      status: 'pending',
      priority: 2,
      isImportant: false,
      progress: 0,
      level: 0,
      noteColor: 'yellow',
    })
    expect(batchTodoBody(draft!, 'in-progress', shift)).toMatchObject({ plannedStartTime: '', status: 'in-progress' })
    expect(batchTodoBody({ ...draft!, location: 'inbox', hasPlannedTime: true }, undefined, shift)).toMatchObject({
      taskDate: null,
      plannedStartTime: '',
    })
  })
})

describe('applyToAll', () => {
  it('moves every draft not yet created and clears errors', () => {
    const drafts = draftsFromLines<unknown>(['a', 'b'], context)
    drafts[0]!.status = 'success'
    drafts[1]!.status = 'error'
    drafts[1]!.errorMessage = 'x'
    applyToAll(drafts, { location: 'scheduled', taskDate: '2026-12-25', tags: ['工作'] }, context)
    expect(drafts[0]!.taskDate).toBe('2026-12-19')
    expect(drafts[1]).toMatchObject({ taskDate: '2026-12-25', plannedStartTime: '2026-12-25T09:00', tags: ['工作'], status: 'pending', errorMessage: '' })
  })
})
