import { describe, expect, it } from 'vitest'
import { type TestApp, makeApp } from '../testApp'

async function button(t: TestApp, body: Record<string, unknown> = {}) {
  const res = await t.call('POST', '/api/quick-buttons', { token: t.demoToken, body: { name: '读书', tags: ['学习/阅读'], ...body } })
  expect(res.status, JSON.stringify(res.body)).toBe(201)
  return res.body.data as { id: number }
}

const record = (t: TestApp, id: number, date: unknown = '2026-03-10') =>
  t.call('POST', `/api/quick-buttons/${id}/record`, { token: t.demoToken, body: { date } })

describe('quick buttons', () => {
  it('creates with defaults, lists by sort order and updates the order alone', async () => {
    const t = makeApp()
    const first = await button(t, { name: '读书' })
    const second = await button(t, { name: '跑步', sortOrder: 1, icon: 'svg18' })
    await t.call('PUT', `/api/quick-buttons/${first.id}`, { token: t.demoToken, body: { sortOrder: 2 } })
    const list = (await t.call('GET', '/api/quick-buttons', { token: t.demoToken })).body.data.buttons
    expect(list.map((b: { id: number }) => b.id)).toEqual([second.id, first.id])
    expect(list[1]).toEqual({
      id: first.id, name: '读书', icon: '⚡', tags: ['学习/阅读'], startTime: '09:00', endTime: '10:00',
      useTimeRange: true, sortOrder: 2, rating: 0,
    })
  })

  it.each([
    [{ name: '' }, '请填写按钮名称'],
    [{ name: 'x'.repeat(51) }, '按钮名称不能超过50个字符'],
    [{ name: 'x', tags: ['a', 'b', 'c', 'd', 'e', 'f'] }, '最多选择5个标签'],
    [{ name: 'x', tags: ['x'.repeat(61)] }, undefined],
    [{ name: 'x', startTime: '24:00' }, '开始时间应为 00:00 到 23:59 之间的 HH:mm'],
    [{ name: 'x', rating: 6 }, '评分必须是0到5的整数'],
    [{ name: 'x', id: 9 }, '未知字段：id'],
  ])('refuses %j', async (body, message) => {
    const t = makeApp()
    const res = await t.call('POST', '/api/quick-buttons', { token: t.demoToken, body })
    expect(res.status).toBe(400)
    if (message) expect(res.body.message).toBe(message)
  })

  it('keeps other accounts out and deletes', async () => {
    const t = makeApp()
    const { id } = await button(t)
    expect((await t.call('GET', '/api/quick-buttons')).status).toBe(401)
    expect((await t.call('DELETE', `/api/quick-buttons/${id}`, { token: t.demoToken })).status).toBe(200)
    expect((await t.call('PUT', `/api/quick-buttons/${id}`, { token: t.demoToken, body: { name: 'y' } })).status).toBe(404)
  })

  it('records the preset range in the account zone, across midnight, and refuses an overlap', async () => {
    const t = makeApp()
    const { id } = await button(t, { startTime: '23:30', endTime: '07:00', rating: 4 })
    const res = await record(t, id)
    expect(res.status).toBe(201)
    expect(res.body.data.record).toMatchObject({
      startTime: '2026-03-10T15:30:00.000Z', endTime: '2026-03-10T23:00:00.000Z', content: '读书', tags: ['学习/阅读'],
      hierarchicalTags: [{ primary: '学习', secondary: '阅读', full: '学习/阅读' }], rating: 4, captureLocation: null,
    })
    const again = await record(t, id)
    expect(again.status).toBe(409)
    expect(again.body.message).toBe('该时间段已经录入，请不要重复录入')
  })

  it.each([
    ['a bad date', { name: 'x' }, '2026-02-30', 400],
    ['a button without a range', { name: 'x', useTimeRange: false }, '2026-03-10', 400],
    ['an empty range', { name: 'x', startTime: '09:00', endTime: '09:00' }, '2026-03-10', 400],
  ])('refuses to record with %s', async (_name, body, date, status) => {
    const t = makeApp()
    const { id } = await button(t, body)
    expect((await record(t, id, date)).status).toBe(status)
  })
})
