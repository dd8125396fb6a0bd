import { describe, expect, it } from 'vitest'
import { type TestApp, makeApp } from '../testApp'

async function create(t: TestApp, body: Record<string, unknown>) {
  const res = await t.call('POST', '/api/todos', { token: t.demoToken, body })
  expect(res.status, JSON.stringify(res.body)).toBe(201)
  return res.body.data
}

const get = (t: TestApp, url: string) => t.call('GET', url, { token: t.demoToken })
const put = (t: TestApp, url: string, body: unknown) => t.call('PUT', url, { token: t.demoToken, body })
const days = (list: Array<{ taskDate: string }>) => list.map(x => x.taskDate)

describe('todo writes', () => {
  it('creates with defaults, takes null or "" as empty planned times, and lists by day and inbox', async () => {
    const t = makeApp()
    const a = await create(t, { title: ' 写方案 ', taskDate: '2025-03-12', plannedStartTime: null, plannedEndTime: '' })
    expect(a).toMatchObject({ title: '写方案', status: 'pending', priority: 2, isImportant: false, plannedStartTime: '', level: 0, tags: [] })
    await create(t, { title: '收集', taskDate: null })
    expect((await get(t, '/api/todos?taskDate=2025-03-12')).body.data.map((x: { title: string }) => x.title)).toEqual(['写方案'])
    expect((await get(t, '/api/todos?taskDate=null')).body.data.map((x: { title: string }) => x.title)).toEqual(['收集'])
    expect((await get(t, '/api/todos')).body.data).toHaveLength(2)
  })

  it.each([
    [{ title: '' }, '任务标题不能为空'],
    [{ title: 'x', tags: Array.from({ length: 11 }, (_, i) => `t${i}`) }, '最多只能添加10个标签'],
    [{ title: 'x', priority: 4 }, '优先级应为1到3之间的整数'],
    [{ title: 'x', taskDate: '2025-02-30' }, '任务日期应为 YYYY-MM-DD'],
    [{ title: 'x', plannedStartTime: '2025-03-12T10:00', plannedEndTime: '2025-03-12T09:00' }, '计划结束时间必须晚于开始时间'],
    [{ title: 'x', plannedStartTime: '2025-03-12T10:00' }, '请同时填写计划开始和结束时间'],
    [{ title: 'x', status: 'done' }, '状态无效'],
    [{ title: 'x', parentId: 999 }, '父任务不存在'],
    [{ title: 'x', isRecurring: true }, '重复任务需要任务日期'],
  ])('refuses %j with a clear 400', async (body, message) => {
    const t = makeApp()
    const res = await t.call('POST', '/api/todos', { token: t.demoToken, body })
    expect(res.status).toBe(400)
    expect(res.body.message).toBe(message)
  })

  it('keeps sub-tasks one level deep and deletes them with their parent', async () => {
    const t = makeApp()
    const parent = await create(t, { title: 'p', taskDate: '2025-03-12' })
    const child = await create(t, { title: 'c', parentId: parent.id, taskDate: '2025-03-12' })
    expect(child.level).toBe(1)
    const grandchild = await t.call('POST', '/api/todos', { token: t.demoToken, body: { title: 'g', parentId: child.id } })
    expect(grandchild.body.message).toBe('子任务下不能再添加子任务')
    await t.call('DELETE', `/api/todos/${parent.id}`, { token: t.demoToken })
    expect((await get(t, '/api/todos')).body.data).toEqual([])
  })

  it('keeps completedAt the client sends and sets it only on a change to completed', async () => {
    const t = makeApp()
    const a = await create(t, { title: 'a', status: 'completed', completedAt: '2025-03-01T02:00:00.000Z' })
    const edited = await put(t, `/api/todos/${a.id}`, { title: 'a2', status: 'completed' })
    expect(edited.body.data.completedAt).toBe('2025-03-01T02:00:00.000Z')
  })
})

describe('recurring series', () => {
  it.each([
    ['weekly Mon/Wed', { repeatType: 'weekly', repeatDays: [1, 3] }, '2025-03-10', '2025-03-23', ['2025-03-10', '2025-03-12', '2025-03-17', '2025-03-19']],
    ['every day until the end date', { repeatDays: [], repeatEndDate: '2025-03-12' }, '2025-03-09', '2025-03-20', ['2025-03-10', '2025-03-11', '2025-03-12']],
    ['monthly on the 10th', { repeatType: 'monthly' }, '2025-03-01', '2025-06-30', ['2025-03-10', '2025-04-10', '2025-05-10', '2025-06-10']],
    ['quarterly', { repeatType: 'quarterly' }, '2025-03-01', '2026-01-31', ['2025-04-10', '2025-07-10', '2025-10-10', '2026-01-10']],
  ])('expands %s over a range', async (_name, rule, from, to, expected) => {
    const t = makeApp()
    await create(t, { title: 'r', taskDate: '2025-03-10', isRecurring: true, ...rule })
    const res = await get(t, `/api/todos/range?dateFrom=${from}&dateTo=${to}`)
    expect(days(res.body.data)).toEqual(expected)
    expect(res.body.data[0]._isRecurringInstance).toBe(true)
  })

  it('completes the viewed day only, and needs that day', async () => {
    const t = makeApp()
    const r = await create(t, { title: 'r', taskDate: '2025-03-10', isRecurring: true, repeatDays: [], plannedStartTime: '2025-03-10T08:00', plannedEndTime: '2025-03-10T08:30' })
    expect((await put(t, `/api/todos/${r.id}`, { status: 'completed' })).status).toBe(400)
    const done = await put(t, `/api/todos/${r.id}`, { status: 'completed', progress: 100, viewDate: '2025-03-11' })
    expect(done.body.data).toMatchObject({ status: 'completed', taskDate: '2025-03-11', plannedStartTime: '2025-03-11T08:00' })
    const range = (await get(t, '/api/todos/range?dateFrom=2025-03-10&dateTo=2025-03-12')).body.data
    expect(range.map((x: { status: string }) => x.status)).toEqual(['pending', 'completed', 'pending'])
    expect(range[0].completedDates).toEqual(['2025-03-11'])
  })

  it('stops later occurrences and keeps past ones as history', async () => {
    const t = makeApp()
    const r = await create(t, { title: 'r', taskDate: '2025-03-10', isRecurring: true })
    const ended = await put(t, `/api/todos/${r.id}/end-recurrence`, { endDate: '2025-03-11' })
    expect(ended.body.data).toMatchObject({ isRecurring: false, repeatEndDate: '2025-03-11' })
    const range = (await get(t, '/api/todos/range?dateFrom=2025-03-10&dateTo=2025-03-14')).body.data
    expect(days(range)).toEqual(['2025-03-10', '2025-03-11'])
    expect(range[0]._wasRecurring).toBe(true)
    expect((await put(t, `/api/todos/${r.id}/end-recurrence`, { endDate: '2025-03-11' })).body.message).toBe('Not an active recurring task')
  })
})

describe('moving todos', () => {
  it('reschedules a todo with its open children and their planned times', async () => {
    const t = makeApp()
    const p = await create(t, { title: 'p', taskDate: '2025-03-10', plannedStartTime: '2025-03-10T22:00', plannedEndTime: '2025-03-11T02:00' })
    await create(t, { title: 'c', parentId: p.id, taskDate: '2025-03-10' })
    await create(t, { title: 'done', parentId: p.id, taskDate: '2025-03-10', status: 'completed' })
    const res = await put(t, `/api/todos/${p.id}/reschedule`, { taskDate: '2025-03-12', includeChildren: true })
    expect(res.body.data.count).toBe(2)
    const day = (await get(t, '/api/todos?taskDate=2025-03-12')).body.data
    expect(day.map((x: { title: string }) => x.title).sort()).toEqual(['c', 'p'])
    expect(day.find((x: { title: string }) => x.title === 'p').plannedEndTime).toBe('2025-03-13T02:00')
  })

  it('moves overdue open todos and counts groups without children of moved parents', async () => {
    const t = makeApp()
    const p = await create(t, { title: 'p', taskDate: '2025-03-08' })
    await create(t, { title: 'c', parentId: p.id, taskDate: '2025-03-08' })
    await create(t, { title: 'closed', taskDate: '2025-03-08', status: 'completed' })
    const res = await put(t, '/api/todos/reschedule-overdue', { beforeDate: '2025-03-12', taskDate: '2025-03-12' })
    expect(res.body.data).toEqual({ count: 2, groupCount: 1 })
  })

  it('writes the primary block as the todo planned time and keeps extra blocks apart', async () => {
    const t = makeApp()
    const a = await create(t, { title: 'a', taskDate: '2025-03-10' })
    const slot = { taskDate: '2025-03-11', startTime: '2025-03-11T09:00', endTime: '2025-03-11T10:00' }
    await put(t, `/api/todos/${a.id}/schedule-blocks/primary`, slot)
    const block = await t.call('POST', `/api/todos/${a.id}/schedule-blocks`, { token: t.demoToken, body: { ...slot, startTime: '2025-03-11T14:00', endTime: '2025-03-11T13:00' } })
    expect(block.status).toBe(400)
    await t.call('POST', `/api/todos/${a.id}/schedule-blocks`, { token: t.demoToken, body: { ...slot, startTime: '2025-03-11T14:00', endTime: '2025-03-11T15:00' } })
    expect((await get(t, '/api/todos/schedule-blocks')).body.data).toEqual([{ id: 1, todoId: a.id, taskDate: '2025-03-11', startTime: '2025-03-11T14:00', endTime: '2025-03-11T15:00' }])
    expect((await get(t, '/api/todos?taskDate=2025-03-11')).body.data[0].plannedStartTime).toBe('2025-03-11T09:00')
  })
})

describe('search and the assistant stand-in', () => {
  it('finds by text, status and quadrant', async () => {
    const t = makeApp()
    await create(t, { title: 'Write A&B', taskDate: '2025-03-12', isImportant: true, priority: 1 })
    await create(t, { title: 'write other', taskDate: '2025-03-12' })
    const res = await get(t, '/api/todos/search?q=write&isImportant=true&priority=1&status=pending,in-progress')
    expect(res.body.data.todos.map((x: { title: string }) => x.title)).toEqual(['Write A&B'])
    expect((await get(t, '/api/todos/search?status=nope')).status).toBe(400)
  })

  it('answers an empty parse and refuses an empty text', async () => {
    const t = makeApp()
    const res = await t.call('POST', '/api/ai/assistant/parse', { token: t.demoToken, body: { text: '写方案' } })
    expect(res.body.data.items).toEqual([])
    expect((await t.call('POST', '/api/ai/assistant/parse', { token: t.demoToken, body: { text: ' ' } })).status).toBe(400)
  })
})
