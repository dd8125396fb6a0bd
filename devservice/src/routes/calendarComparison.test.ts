import { describe, expect, it } from 'vitest'
import { makeApp } from '../testApp'

describe('calendar comparison', () => {
  it('answers an analysis with Markdown marks for the shown day', async () => {
    const t = makeApp()
    const res = await t.call('POST', '/api/ai/calendar-comparison', {
      token: t.demoToken,
      body: { viewType: 'day', dateLabel: '2026年3月10日', actualRecords: [{ content: '写作' }], plannedTodos: [] },
    })
    expect(res.status).toBe(200)
    expect(res.body.data.analysis).toContain('# 2026年3月10日')
    expect(res.body.data.analysis).toContain('**当天**共有 1 条实际记录、0 项计划')
  })

  it.each([
    ['an unknown view', { viewType: 'month', dateLabel: 'x', actualRecords: [], plannedTodos: [] }],
    ['no label', { viewType: 'week', dateLabel: ' ', actualRecords: [], plannedTodos: [] }],
    ['records that are not a list', { viewType: 'day', dateLabel: 'x', actualRecords: 'a', plannedTodos: [] }],
  ])('refuses %s', async (_name, body) => {
    const t = makeApp()
    expect((await t.call('POST', '/api/ai/calendar-comparison', { token: t.demoToken, body })).status).toBe(400)
  })

  it('needs a signed-in user', async () => {
    const t = makeApp()
    const res = await t.call('POST', '/api/ai/calendar-comparison', { body: { viewType: 'day' } })
    expect(res.status).toBe(401)
  })
})
