import { describe, expect, it } from 'vitest'
import { type TestApp, makeApp } from '../testApp'

async function create(t: TestApp, body: Record<string, unknown>) {
  const res = await t.call('POST', '/api/todos', { token: t.demoToken, body })
  expect(res.status, JSON.stringify(res.body)).toBe(201)
  return res.body.data
}

const get = (t: TestApp, url: string) => t.call('GET', url, { token: t.demoToken })
const put = (t: TestApp, url: string, body: unknown) => t.call('PUT', url, { token: t.demoToken, body })

describe('what the planning views read and write', () => {
  it('lists the seeded inbox categories, and only to a signed-in user', async () => {
    const t = makeApp()
    const res = await get(t, '/api/inbox-categories')
    expect(res.body.data.map((c: { name: string }) => c.name)).toEqual(['想法', '待办清单', '稍后阅读'])
    expect((await t.call('GET', '/api/inbox-categories')).status).toBe(401)
  })

  it('lists each completed day of a series once, so undoing reopens that day', async () => {
    const t = makeApp()
    const series = await create(t, { title: '晨跑', taskDate: '2025-03-10', isRecurring: true, repeatDays: [] })
    for (const day of ['2025-03-10', '2025-03-12'])
      await put(t, `/api/todos/${series.id}`, { status: 'completed', viewDate: day })
    const done = (await get(t, '/api/todos?status=completed')).body.data
    expect(done.map((x: { lastCompletedDate: string; status: string }) => [x.lastCompletedDate, x.status])).toEqual([
      ['2025-03-10', 'completed'],
      ['2025-03-12', 'completed'],
    ])
    await put(t, `/api/todos/${series.id}`, { status: 'pending', completedAt: null, viewDate: '2025-03-12' })
    expect((await get(t, '/api/todos?status=completed')).body.data).toHaveLength(1)
    expect((await get(t, '/api/todos')).body.data).toHaveLength(1)
  })

  it('dates an inbox todo by its first block and stores the own planned time on the UTC+8 clock', async () => {
    const t = makeApp()
    const todo = await create(t, { title: '收集', taskDate: null })
    const slot = { taskDate: '2025-03-12', startTime: '2025-03-12T01:00:00.000Z', endTime: '2025-03-12T02:00:00.000Z' }
    expect((await t.call('POST', `/api/todos/${todo.id}/schedule-blocks`, { token: t.demoToken, body: slot })).status).toBe(201)
    expect((await get(t, '/api/todos?taskDate=2025-03-12')).body.data.map((x: { id: number }) => x.id)).toEqual([todo.id])
    await put(t, `/api/todos/${todo.id}/schedule-blocks/primary`, slot)
    const [stored] = (await get(t, '/api/todos?taskDate=2025-03-12')).body.data
    expect([stored.plannedStartTime, stored.plannedEndTime]).toEqual(['2025-03-12T09:00', '2025-03-12T10:00'])
  })
})
