import { beforeEach, describe, expect, it, vi } from 'vitest'
import type { Todo } from './todoTypes'

const request = vi.fn()
vi.mock('@/core/api/fetchClient', () => ({ fetchClient: { request: (...args: unknown[]) => request(...args) } }))
vi.mock('@/core/time/userTimezone', async (original) => ({ ...(await original<object>()), getUserTimezone: () => 'Asia/Shanghai' }))

const { STALE_TEXT, useTodoDay } = await import('./useTodoDay')

const DAY = '2026-02-11'
const todo = (id: number, fields: Partial<Todo>): Todo => ({ id, title: `t${id}`, status: 'pending', ...fields })
const night = todo(1, { taskDate: '2026-02-10', plannedStartTime: '2026-02-10T22:00', plannedEndTime: '2026-02-11T02:00' })
const late = todo(2, { taskDate: '2026-02-01' })

/** Answers by path; a path mapped to a promise answers when that promise does. */
function answer(map: Record<string, unknown>) {
  request.mockImplementation(async (path: string) => {
    const key = Object.keys(map).find((k) => path === k)
    if (!key) throw new Error(`unexpected ${path}`)
    return map[key]
  })
}

beforeEach(() => {
  request.mockReset()
  vi.spyOn(console, 'error').mockImplementation(() => {})
})

describe('useTodoDay', () => {
  it('merges multi-day todos into the day list and finds the overdue ones', async () => {
    answer({ [`/todos?taskDate=${DAY}`]: [todo(3, { taskDate: DAY })], '/todos/schedule-blocks': [], '/todos': [night, late] })
    const day = useTodoDay(() => DAY, () => DAY)
    await day.reload()
    expect(day.todos.value.map((t) => t.id)).toEqual([3, 1])
    expect(day.overdue.value.map((t) => t.id)).toEqual([2])
  })

  it('uses the all-todos cache until a write drops it', async () => {
    answer({ [`/todos?taskDate=${DAY}`]: [], '/todos/schedule-blocks': [], '/todos': [] })
    const day = useTodoDay(() => DAY, () => DAY)
    await day.reload()
    await day.reload()
    expect(request.mock.calls.filter(([path]) => path === '/todos')).toHaveLength(1)
    day.dropCache()
    await day.reload()
    expect(request.mock.calls.filter(([path]) => path === '/todos')).toHaveLength(2)
  })

  it('gives up a reload that started before a write, and fails it in strict mode', async () => {
    let release!: (value: Todo[]) => void
    answer({ [`/todos?taskDate=${DAY}`]: new Promise((r) => (release = r)), '/todos/schedule-blocks': [], '/todos': [night, late] })
    const day = useTodoDay(() => DAY, () => DAY)
    const loose = day.reload()
    const strict = day.reload(true)
    day.dropCache()
    release([])
    await loose
    await expect(strict).rejects.toThrow(STALE_TEXT)
    expect(day.overdue.value).toEqual([])
    expect(request.mock.calls.some(([path]) => path === '/todos')).toBe(false)
  })

  it('flags a failed block load and counts open inbox todos', async () => {
    answer({ [`/todos?taskDate=${DAY}`]: [], '/todos/schedule-blocks': { not: 'a list' }, '/todos': [], '/todos?taskDate=null': [todo(5, {}), todo(6, { status: 'completed' })] })
    const day = useTodoDay(() => DAY, () => DAY)
    await day.reload()
    expect(day.blocksFailed.value).toBe(true)
    await day.refreshInboxCount()
    expect(day.inboxCount.value).toBe(1)
  })
})
