import { describe, expect, it, vi } from 'vitest'
import { ApiFailure } from '@/core/api/apiError'
import type { Todo, TodoBody } from '../todoTypes'
import { AI_FAILED_TEXT } from './batchDrafts'
import { useBatchEntry, type BatchEntryOptions } from './useBatchEntry'

function setup(overrides: Partial<BatchEntryOptions> = {}) {
  let id = 0
  const createTodo = vi.fn(async (body: TodoBody) => ({ ...body, id: ++id }) as Todo)
  const entry = useBatchEntry({
    defaultDate: () => '2026-12-24',
    defaultStatus: () => undefined,
    defaultLocation: () => 'scheduled',
    library: () => ['工作'],
    createTodo,
    ...overrides,
  })
  return { entry, createTodo }
}

describe('useBatchEntry', () => {
  it('creates drafts one after another; a failed draft is retried alone, a bad one never sent', async () => {
    const { entry, createTodo } = setup()
    entry.text.value = '1. 写周报\n2. 买菜\n3. 复盘'
    entry.previewByLines()
    expect(entry.step.value).toBe('review')
    entry.drafts.value[2]!.title = ' '
    createTodo.mockImplementationOnce(async (body) => ({ ...body, id: 1 }) as Todo)
    createTodo.mockRejectedValueOnce(new ApiFailure('服务忙'))
    const created = await entry.createAll()
    expect(created.map((t) => t.title)).toEqual(['写周报'])
    expect(entry.drafts.value.map((d) => [d.status, d.errorMessage])).toEqual([
      ['success', ''],
      ['error', '服务忙'],
      ['error', '任务标题不能为空'],
    ])
    expect(createTodo).toHaveBeenCalledTimes(2)
    expect(createTodo.mock.calls[0]![0]).toMatchObject({ taskDate: '2026-12-24', status: 'pending', priority: 2 })

    entry.drafts.value[2]!.title = '复盘'
    await entry.createAll()
    expect(createTodo.mock.calls.slice(2).map(([body]) => body.title)).toEqual(['买菜', '复盘'])
    expect(entry.failed.value).toHaveLength(0)
    expect(entry.step.value).toBe('done')
  })

  it('asks the assistant with the instruction and shows its failure', async () => {
    const parse = vi.fn().mockRejectedValueOnce(new Error('boom'))
    const { entry } = setup({ parse })
    entry.text.value = '买菜'
    await entry.previewByAi()
    expect(parse.mock.calls[0]![0]).toMatch(/^请把下面的内容逐条整理为待办.*\n买菜$/s)
    expect(entry.error.value).toBe(AI_FAILED_TEXT)
    expect(entry.step.value).toBe('input')

    parse.mockResolvedValueOnce({ items: [{ type: 'todo', data: { title: '买菜' }, suggestedTags: ['工作', '别的'] }] })
    await entry.previewByAi()
    expect(entry.drafts.value[0]).toMatchObject({ title: '买菜', tags: ['工作'], taskDate: '2026-12-24' })
  })

  it('returns to the input step when the last draft is deleted', () => {
    const { entry } = setup()
    entry.text.value = '写周报'
    entry.previewByLines()
    entry.removeDraft(entry.drafts.value[0]!.clientId)
    expect(entry.step.value).toBe('input')
  })
})
