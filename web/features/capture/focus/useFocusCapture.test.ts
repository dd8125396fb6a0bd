// @vitest-environment happy-dom
import { beforeEach, describe, expect, it, vi } from 'vitest'
import { createPinia, setActivePinia } from 'pinia'

const api = vi.hoisted(() => ({ search: vi.fn(), get: vi.fn(), create: vi.fn(), abandon: vi.fn() }))
const abandon = vi.hoisted(() => ({ abandonFocusTodo: vi.fn() }))
const account = vi.hoisted(() => ({ id: 7 as number | null }))
vi.mock('@/features/focus/timer/todoFocusApi', () => ({ todoFocusApi: api }))
vi.mock('@/features/focus/timer/abandonFocusTodo', () => abandon)
vi.mock('@/features/focus/sounds/audioUnlock', () => ({ unlockAudio: vi.fn() }))
vi.mock('@/core/activity/pageEvents', () => ({ reportFeatureFirstUse: vi.fn() }))
vi.mock('@/core/stores/auth', () => ({ useAuthStore: () => ({ get user() { return account.id === null ? null : { id: account.id } } }) }))
vi.mock('@/features/focus/timer/focus.store', () => ({ useFocusStore: () => ({ isRunning: false, pendingRestore: null, openModal: vi.fn() }) }))

import { registerFocusCaptureHandler } from '@/features/focus/capture/focusCaptureHandler'
import { useFocusCapture } from './useFocusCapture'

const todo = (id: number, title: string, status = 'pending') => ({ id, title, status, tags: [] }) as never

function capture() {
  const events = { todoCreated: vi.fn(), todoRemoved: vi.fn(), focusStarted: vi.fn() }
  return { events, c: useFocusCapture(events) }
}

beforeEach(() => {
  setActivePinia(createPinia())
  account.id = 7
  for (const fn of [...Object.values(api), abandon.abandonFocusTodo]) fn.mockReset()
  api.search.mockResolvedValue([])
  api.create.mockResolvedValue({ todo: todo(40, '写周报'), cleanupTicket: 'ticket' })
  abandon.abandonFocusTodo.mockResolvedValue({ deleted: true })
})

describe('focus capture', () => {
  it('offers a matching open todo instead of creating one', async () => {
    api.search.mockResolvedValue([todo(1, '写周报'), todo(2, '读书')])
    const { c } = capture()
    c.text.value = '写周报 #工作'
    await c.start()
    expect(api.search).toHaveBeenCalledWith('写周')
    expect(c.matches.value.map((t: { id: number }) => t.id)).toEqual([1])
    expect(api.create).not.toHaveBeenCalled()
  })

  it('creates a todo and hands it to the dialog with its cleanup ticket', async () => {
    const handler = vi.fn(() => true)
    const off = registerFocusCaptureHandler(handler)
    const { c, events } = capture()
    c.text.value = '写周报 #工作'
    await c.start()
    off()
    expect(api.create).toHaveBeenCalledWith('写周报', ['工作'])
    expect(handler).toHaveBeenCalledWith(
      expect.objectContaining({ id: 40, source: 'todo', homeFocusCapture: expect.objectContaining({ cleanupTicket: 'ticket', accountId: 7 }) }),
      7,
    )
    expect(events.focusStarted).toHaveBeenCalled()
    expect(c.text.value).toBe('')
  })

  it('takes the new todo back when no session can start', async () => {
    const { c, events } = capture()
    c.text.value = '写周报'
    await c.start()
    expect(abandon.abandonFocusTodo).toHaveBeenCalledWith(expect.objectContaining({ id: 40 }), 0, 0, 7)
    expect(events.todoRemoved).toHaveBeenCalledWith(40)
    expect(c.message.value).toBe('专注未能开始；若无法确认可安全清理，已保留待办。')
  })

  it('takes the new todo back when the account changed during the creation', async () => {
    api.create.mockImplementation(async () => {
      account.id = 8
      return { todo: todo(40, '写周报'), cleanupTicket: 'ticket' }
    })
    const off = registerFocusCaptureHandler(() => true)
    const { c } = capture()
    c.text.value = '写周报'
    await c.start()
    off()
    expect(abandon.abandonFocusTodo).toHaveBeenCalled()
    expect(c.message.value).toBe('账号或页面已切换，未开始专注。')
  })

  it.each([
    ['an empty title', '#工作', '请写下一件要做的事'],
    ['too many tags', `读书 ${Array.from({ length: 11 }, (_, i) => `#t${i}`).join(' ')}`, '标题最多 500 字，标签最多 10 个'],
  ])('refuses %s', async (_name, text, message) => {
    const { c } = capture()
    c.text.value = text
    await c.start()
    expect(c.message.value).toBe(message)
    expect(api.search).not.toHaveBeenCalled()
  })

  it('creates nothing when the search fails, and calls an unanswered creation unconfirmed', async () => {
    api.search.mockRejectedValueOnce(new Error('down'))
    const { c } = capture()
    c.text.value = '写周报'
    await c.start()
    expect(c.message.value).toBe('待办查询失败，未新建。请稍后重试。')
    expect(api.create).not.toHaveBeenCalled()
    api.create.mockRejectedValueOnce(new Error('timeout'))
    await c.start()
    expect(c.message.value).toBe('创建结果未确认，未自动重试。请先检查今天的待办，避免重复。')
  })

  it('refuses a chosen todo that is no longer open', async () => {
    api.get.mockResolvedValue(todo(1, '写周报', 'completed'))
    const { c } = capture()
    await c.choose(todo(1, '写周报'))
    expect(c.message.value).toBe('该待办已完成或取消，请重新选择。')
  })
})
