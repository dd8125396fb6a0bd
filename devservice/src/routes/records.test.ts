import { describe, expect, it } from 'vitest'
import { createUser } from '../accounts'
import { type TestApp, makeApp } from '../testApp'

// The seed, newest first: 4 3 2 1 on 11 March (Beijing), 7 6 5 on the 10th, 9 8 on the 9th, 11 10 on the 8th.
const ids = (res: { body: { data?: { records: { id: number }[] } } }) => res.body.data!.records.map(r => r.id)

function span(start: string, end: string, extra: Record<string, unknown> = {}) {
  return { startTime: start, endTime: end, content: '写周报', ...extra }
}

async function otherUserToken(t: TestApp): Promise<string> {
  const user = createUser(t.state, { email: 'other@velquora.test', nickname: '', passwordHash: null, emailVerified: true })
  return t.state.createSession(user.id)
}

describe('GET /records', () => {
  it.each([
    ['Asia/Shanghai', [4, 3, 2, 1]],
    ['America/New_York', [4, 3]],
    ['Pacific/Auckland', [3, 2, 1, 7]],
  ])('cuts the day 2025-03-11 in the user zone %s', async (zone, expected) => {
    const t = makeApp()
    t.state.users.get(1)!.settings.timezone = zone
    const res = await t.call('GET', '/api/records?startDate=2025-03-11&endDate=2025-03-11', { token: t.demoToken })
    expect(ids(res)).toEqual(expected)
  })

  it('reads date=D as that day on the Beijing clock, whatever the account zone', async () => {
    const t = makeApp()
    t.state.users.get(1)!.settings.timezone = 'America/New_York'
    const res = await t.call('GET', '/api/records?date=2025-03-11', { token: t.demoToken })
    expect(ids(res)).toEqual([4, 3, 2, 1])
    expect((await t.call('GET', '/api/records?date=2025-3-11', { token: t.demoToken })).status).toBe(400)
  })

  it('falls back to the account zone when the settings say auto', async () => {
    const t = makeApp()
    Object.assign(t.state.users.get(1)!, { timezone: 'America/New_York', settings: { timezone: 'auto' } })
    const res = await t.call('GET', '/api/records?startDate=2025-03-11&endDate=2025-03-11', { token: t.demoToken })
    expect(ids(res)).toEqual([4, 3])
  })

  it('takes instants with offsets as inclusive bounds', async () => {
    const t = makeApp()
    const res = await t.call('GET', '/api/records?startDate=2025-03-11T14:00:00%2B08:00&endDate=2025-03-11T11:30:00Z', { token: t.demoToken })
    expect(ids(res)).toEqual([4, 3])
  })

  it.each([
    [1, [4, 3, 2, 1]],
    [3, [8, 11, 10]],
    [4, []],
  ])('answers page %i of four with the paging shape', async (page, expected) => {
    const t = makeApp()
    const res = await t.call('GET', `/api/records?limit=4&page=${page}`, { token: t.demoToken })
    expect(ids(res)).toEqual(expected)
    expect(res.body.data.pagination).toEqual({ total: 11, pages: 3, page, limit: 4 })
  })

  it.each([
    ['limit=501', 'limit 应为1到500之间的整数'],
    ['limit=0', 'limit 应为1到500之间的整数'],
    ['page=first', 'page 应为从1开始的整数'],
    ['startDate=2025-02-30', '日期格式应为 YYYY-MM-DD 或带时区的 ISO 8601 时间'],
    ['startDate=2025-03-11T09:00:00', '日期格式应为 YYYY-MM-DD 或带时区的 ISO 8601 时间'],
    ['startDate=2025-03-12&endDate=2025-03-11', '开始日期不能晚于结束日期'],
  ])('answers 400 to %s', async (query, message) => {
    const t = makeApp()
    const res = await t.call('GET', `/api/records?${query}`, { token: t.demoToken })
    expect(res.status).toBe(400)
    expect(res.body.message).toBe(message)
  })

  it('takes pages of 500 and lists only the caller\'s records', async () => {
    const t = makeApp()
    const res = await t.call('GET', '/api/records?limit=500', { token: await otherUserToken(t) })
    expect(res.body.data).toEqual({ records: [], pagination: { total: 0, pages: 0, page: 1, limit: 500 } })
  })
})

describe('creating records', () => {
  it('stores a record with defaults, a UTC start and its duration', async () => {
    const t = makeApp()
    const res = await t.call('POST', '/api/records', { token: t.demoToken, body: span('2025-03-12T09:00:00+08:00', '2025-03-12T10:30:00+08:00') })
    expect(res.status).toBe(201)
    expect(res.body.data).toMatchObject({
      id: 12, userId: 1, startTime: '2025-03-12T01:00:00.000Z', endTime: '2025-03-12T02:30:00.000Z', duration: 90,
      content: '写周报', tags: [], hierarchicalTags: [], images: [], rating: 0, todoId: null, captureLocation: null,
    })
  })

  it.each([
    ['an instant without offset', { startTime: '2025-03-12T09:00:00' }, '时间必须是带时区的 ISO 8601 时间，例如 2025-05-01T09:00:00+08:00'],
    ['a bare date', { endTime: '2025-03-12' }, '时间必须是带时区的 ISO 8601 时间，例如 2025-05-01T09:00:00+08:00'],
    ['an end before the start', { endTime: '2025-03-12T08:00:00+08:00' }, '结束时间必须晚于开始时间'],
    ['an end equal to the start', { endTime: '2025-03-12T09:00:00+08:00' }, '结束时间必须晚于开始时间'],
    ['a span of 24 hours and a minute', { endTime: '2025-03-13T09:01:00+08:00' }, '时长不能超过24小时'],
    ['a span of 99999 hours', { endTime: '2036-09-21T00:00:00+08:00' }, '时长不能超过24小时'],
    ['no end', { endTime: undefined }, '记录需要开始时间和结束时间'],
    ['a rating of 6', { rating: 6 }, '评分必须是0到5的整数'],
    ['tags that are a string', { tags: '工作' }, '标签格式不正确'],
    ['a todo id of 0', { todoId: 0 }, '关联待办无效'],
    ['content that is too long', { content: '字'.repeat(5001) }, '记录内容不能超过5000个字符'],
    ['a tag path without primary', { hierarchicalTags: [{ full: '工作' }] }, '层级标签格式不正确'],
    ['a tag path with an empty full path', { hierarchicalTags: [{ primary: '工作', full: ' ' }] }, '层级标签格式不正确'],
    ['21 tag paths', { hierarchicalTags: Array.from({ length: 21 }, (_, i) => ({ primary: `t${i}`, full: `t${i}` })) }, '层级标签不能超过20个'],
    ['a location with a key of its own', { captureLocation: { latitude: 31.2, longitude: 121.5, street: '南京路' } }, '位置格式不正确'],
    ['a location whose label is a number', { captureLocation: { latitude: 31.2, longitude: 121.5, label: 7 } }, '位置格式不正确'],
  ])('refuses %s with 400', async (_name, change, message) => {
    const t = makeApp()
    const body = { ...span('2025-03-12T09:00:00+08:00', '2025-03-12T10:00:00+08:00'), ...change }
    const res = await t.call('POST', '/api/records', { token: t.demoToken, body })
    expect(res.status).toBe(400)
    expect(res.body.message).toBe(message)
    expect(t.state.records.size).toBe(11)
  })

  it('answers 409 to a span that overlaps a stored record, but takes one that only touches it', async () => {
    const t = makeApp()
    const over = await t.call('POST', '/api/records', { token: t.demoToken, body: span('2025-03-11T15:00:00+08:00', '2025-03-11T16:00:00+08:00') })
    expect(over.status).toBe(409)
    expect(over.body.message).toBe('该时间段与已有记录重叠，请调整时间')
    const touching = await t.call('POST', '/api/records', { token: t.demoToken, body: span('2025-03-11T15:30:00+08:00', '2025-03-11T16:00:00+08:00') })
    expect(touching.status).toBe(201)
  })

  it('does not count another user\'s records as overlapping', async () => {
    const t = makeApp()
    const res = await t.call('POST', '/api/records', { token: await otherUserToken(t), body: span('2025-03-11T15:00:00+08:00', '2025-03-11T16:00:00+08:00') })
    expect(res.status).toBe(201)
  })
})

describe('POST /records/batch', () => {
  const morning = span('2025-03-12T08:00:00+08:00', '2025-03-12T09:00:00+08:00')
  const late = span('2025-03-12T09:00:00+08:00', '2025-03-12T09:30:00+08:00', { tags: ['工作'] })

  it('stores every record and answers them', async () => {
    const t = makeApp()
    const res = await t.call('POST', '/api/records/batch', { token: t.demoToken, body: [morning, late] })
    expect(res.status).toBe(201)
    expect(res.body.data.records.map((r: { id: number; tags: string[] }) => [r.id, r.tags])).toEqual([[12, []], [13, ['工作']]])
  })

  it.each([
    ['records that overlap each other', [morning, span('2025-03-12T08:30:00+08:00', '2025-03-12T10:00:00+08:00')], 409, '第1条和第2条记录的时间重叠'],
    ['a record that overlaps a stored one', [morning, span('2025-03-11T09:00:00+08:00', '2025-03-11T10:00:00+08:00')], 409, '该时间段与已有记录重叠，请调整时间'],
    ['an invalid record', [morning, { ...late, endTime: 'soon' }], 400, '第2条记录：时间必须是带时区的 ISO 8601 时间，例如 2025-05-01T09:00:00+08:00'],
    ['a span over 24 hours', [morning, span('2025-03-13T08:00:00+08:00', '2025-03-14T09:00:00+08:00')], 400, '第2条记录：时长不能超过24小时'],
    ['an object instead of a list', { records: [morning] }, 400, '请提交至少一条记录'],
    ['an empty list', [], 400, '请提交至少一条记录'],
  ])('stores nothing for %s', async (_name, body, status, message) => {
    const t = makeApp()
    const res = await t.call('POST', '/api/records/batch', { token: t.demoToken, body })
    expect(res.status).toBe(status)
    expect(res.body.message).toBe(message)
    expect(t.state.records.size).toBe(11)
  })
})

describe('changing and deleting records', () => {
  it('changes only the fields sent and answers the whole record', async () => {
    const t = makeApp()
    const before = { ...t.state.records.get(1)! }
    const res = await t.call('PUT', '/api/records/1', { token: t.demoToken, body: { content: '背单词', rating: 4, todoId: 7 } })
    expect(res.status).toBe(200)
    expect(res.body.data.record).toMatchObject({ ...before, content: '背单词', rating: 4, todoId: 7, duration: 50, updatedAt: new Date(t.state.now()).toISOString() })
  })

  it.each([
    ['a span that overlaps the next record', { endTime: '2025-03-11T10:00:00+08:00' }, 409],
    ['an end before the stored start', { endTime: '2025-03-11T08:00:00+08:00' }, 400],
    ['an end more than 24 hours after the start', { endTime: '2025-03-12T08:31:00+08:00' }, 400],
    ['a malformed field', { images: [1] }, 400],
  ])('refuses %s and keeps the record', async (_name, body, status) => {
    const t = makeApp()
    const before = { ...t.state.records.get(1)! }
    const res = await t.call('PUT', '/api/records/1', { token: t.demoToken, body })
    expect(res.status).toBe(status)
    expect(t.state.records.get(1)).toEqual(before)
  })

  it('lets a record move within its own span', async () => {
    const t = makeApp()
    const res = await t.call('PUT', '/api/records/1', { token: t.demoToken, body: { startTime: '2025-03-11T08:45:00+08:00' } })
    expect(res.status).toBe(200)
  })

  it.each([
    ['PUT', '/api/records/999'],
    ['PUT', '/api/records/abc'],
    ['DELETE', '/api/records/999'],
  ] as const)('%s %s answers 404', async (method, url) => {
    const t = makeApp()
    const res = await t.call(method, url, { token: t.demoToken, body: { content: 'x' } })
    expect(res.status).toBe(404)
    expect(res.body.message).toBe('记录不存在')
  })

  it('hides another user\'s record behind 404', async () => {
    const t = makeApp()
    const token = await otherUserToken(t)
    expect((await t.call('PUT', '/api/records/1', { token, body: { content: 'x' } })).status).toBe(404)
    expect((await t.call('DELETE', '/api/records/1', { token })).status).toBe(404)
    expect(t.state.records.get(1)?.content).toBe('背单词和听力练习')
  })

  it('deletes a record once', async () => {
    const t = makeApp()
    expect((await t.call('DELETE', '/api/records/1', { token: t.demoToken })).body).toEqual({ success: true, data: { id: 1 } })
    expect((await t.call('DELETE', '/api/records/1', { token: t.demoToken })).status).toBe(404)
    const list = await t.call('GET', '/api/records', { token: t.demoToken })
    expect(list.body.data.pagination.total).toBe(10)
  })
})

describe('the list order after changes', () => {
  it('moves a changed record to its new place and drops a deleted one', async () => {
    const t = makeApp()
    const put = await t.call('PUT', '/api/records/11', { token: t.demoToken, body: { startTime: '2025-03-11T21:00:00+08:00', endTime: '2025-03-11T22:00:00+08:00' } })
    expect(put.status).toBe(200)
    await t.call('DELETE', '/api/records/3', { token: t.demoToken })
    const res = await t.call('GET', '/api/records?startDate=2025-03-11&endDate=2025-03-11', { token: t.demoToken })
    expect(ids(res)).toEqual([11, 4, 2, 1])
    const again = await t.call('POST', '/api/records', { token: t.demoToken, body: span('2025-03-11T21:30:00+08:00', '2025-03-11T21:45:00+08:00') })
    expect(again.status).toBe(409)
  })

  it('pages through records that share a start, later id first', async () => {
    const t = makeApp()
    const token = await otherUserToken(t)
    const userId = t.state.userByEmail('other@velquora.test')!.id
    for (const id of [21, 23, 22]) t.state.records.set(id, { ...t.state.records.get(1)!, id, userId })
    const pages = await Promise.all([1, 2].map(page => t.call('GET', `/api/records?limit=2&page=${page}`, { token })))
    expect(pages.map(ids)).toEqual([[23, 22], [21]])
  })
})
