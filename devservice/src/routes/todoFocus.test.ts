import { describe, expect, it } from 'vitest'
import { type TestApp, makeApp, NOW } from '../testApp'

async function focusTodo(t: TestApp, body: Record<string, unknown> = { title: '写周报', tags: ['工作'] }) {
  const res = await t.call('POST', '/api/todo-focus', { token: t.demoToken, body })
  expect(res.status, JSON.stringify(res.body)).toBe(201)
  return res.body.data as { todo: { id: number; taskDate: string }; cleanupTicket: string }
}

const abandon = (t: TestApp, body: Record<string, unknown>) => t.call('POST', '/api/todo-focus/abandon', { token: t.demoToken, body })

describe('focus todos', () => {
  it('dates the todo in the given zone and answers a cleanup ticket', async () => {
    const t = makeApp({ now: () => Date.parse('2025-03-12T17:00:00Z') })
    const { todo, cleanupTicket } = await focusTodo(t, { title: '读书', tags: [], timezone: 'Asia/Tokyo' })
    expect(todo.taskDate).toBe('2025-03-13')
    expect(cleanupTicket).toMatch(/^[\w-]{20,}$/)
  })

  it.each([
    [{ title: '' }, '任务标题不能为空'],
    [{ title: 'x', timezone: 'Mars/Base' }, 'timezone 无效'],
    [{ title: 'x', tags: 'work' }, undefined],
  ])('refuses %j with a 400', async (body, message) => {
    const t = makeApp()
    const res = await t.call('POST', '/api/todo-focus', { token: t.demoToken, body })
    expect(res.status).toBe(400)
    if (message) expect(res.body.message).toBe(message)
  })

  it('takes back an untouched todo once, then answers it is gone', async () => {
    const t = makeApp()
    const { todo, cleanupTicket } = await focusTodo(t)
    expect((await abandon(t, { cleanupTicket, elapsedMs: 40_000, recordedWorkMs: 0 })).body.data).toEqual({ deleted: true })
    expect(t.state.todos.has(todo.id)).toBe(false)
    expect((await abandon(t, { cleanupTicket, elapsedMs: 40_000, recordedWorkMs: 0 })).status).toBe(404)
  })

  it.each([
    ['changed', async (t: TestApp, id: number) => t.call('PUT', `/api/todos/${id}`, { token: t.demoToken, body: { title: '改过' } })],
    ['linked', async (t: TestApp, id: number) => t.call('POST', '/api/records', { token: t.demoToken, body: { content: 'x', startTime: '2025-03-12T01:00:00Z', endTime: '2025-03-12T01:30:00Z', todoId: id } })],
  ])('keeps a todo that is %s', async (reason, touch) => {
    let now = NOW
    const t = makeApp({ now: () => now })
    const { todo, cleanupTicket } = await focusTodo(t)
    now += 1_000
    expect((await touch(t, todo.id)).status).toBeLessThan(300)
    expect((await abandon(t, { cleanupTicket, elapsedMs: 10_000, recordedWorkMs: 0 })).body.data).toEqual({ deleted: false, reason })
    expect(t.state.todos.has(todo.id)).toBe(true)
  })

  it('keeps a todo past the clean-up limit', async () => {
    let now = NOW
    const t = makeApp({ now: () => now })
    const { cleanupTicket } = await focusTodo(t)
    now += 61_000
    expect((await abandon(t, { cleanupTicket, elapsedMs: 10_000, recordedWorkMs: 0 })).body.data).toEqual({ deleted: false, reason: 'expired' })
  })

  it.each([
    [{ elapsedMs: 1, recordedWorkMs: 0 }, 'cleanupTicket 不能为空'],
    [{ cleanupTicket: 'x', elapsedMs: -1, recordedWorkMs: 0 }, 'elapsedMs 应为非负数'],
    [{ cleanupTicket: 'x', elapsedMs: 1 }, 'recordedWorkMs 应为非负数'],
  ])('refuses an abandon of %j with a 400', async (body, message) => {
    const t = makeApp()
    const res = await abandon(t, body)
    expect(res.status).toBe(400)
    expect(res.body.message).toBe(message)
  })

  it('refuses another account the ticket', async () => {
    const t = makeApp()
    const { cleanupTicket } = await focusTodo(t)
    const other = await t.call('POST', '/api/todo-focus/abandon', { body: { cleanupTicket, elapsedMs: 1, recordedWorkMs: 0 } })
    expect(other.status).toBe(401)
  })
})
