import { describe, expect, it } from 'vitest'
import { makeApp } from '../testApp'

const parse = (text: unknown) => {
  const t = makeApp()
  return { t, answer: t.call('POST', '/api/ai/assistant/parse', { token: t.demoToken, body: { text } }) }
}

describe('the assistant parse', () => {
  it('answers the panel examples with drafts dated from the user today', async () => {
    const { body } = await parse('明天下午3点开会').answer
    expect(body.data.items).toEqual([expect.objectContaining({ type: 'todo', data: expect.objectContaining({ title: '开会', taskDate: '2025-03-13', dueTime: '15:00' }) })])
    const several = await parse('今天上午开了两小时会，下午三点要去健身房练一小时，昨晚还复习了一个半小时').answer
    expect(several.body.data.items).toHaveLength(3)
  })

  it('answers anything else with a plain reply', async () => {
    const { body } = await parse('随便说说').answer
    expect(body.data).toEqual({ items: [], reply: expect.any(String) })
  })

  it.each([
    ['an empty sentence', ' '],
    ['a number', 5],
  ])('refuses %s with a 400', async (_name, text) => {
    expect((await parse(text).answer).status).toBe(400)
  })

  it('lets a test script a timeout with its code', async () => {
    const { t } = parse('x')
    await t.call('POST', '/__dev/faults', { body: { path: '/ai/assistant/parse', status: 504, body: { success: false, message: 'AI 超时', code: 'AI_TIMEOUT' } } })
    const res = await t.call('POST', '/api/ai/assistant/parse', { token: t.demoToken, body: { text: '明天下午3点开会' } })
    expect(res.status).toBe(504)
    expect(res.body.code).toBe('AI_TIMEOUT')
  })
})

describe('the records mode', () => {
  const records = (text: unknown, extra: Record<string, unknown> = {}) => {
    const t = makeApp()
    return t.call('POST', '/api/ai/assistant/parse', {
      token: t.demoToken, body: { text, mode: 'records', referenceDate: '2026-03-10', timeZone: 'Asia/Shanghai', ...extra },
    })
  }

  it('reads "HH:MM-HH:MM text" lines as records, across midnight, with their tags', async () => {
    const { body } = await records('09:00-10:30 写方案 #工作\n随便一句\n23:30-01:00 值班')
    expect(body.data.recordsOnly).toBe(true)
    expect(body.data.items).toEqual([
      { type: 'record', data: { content: '写方案', startTime: '2026-03-10 09:00', endTime: '2026-03-10 10:30' }, suggestedTags: ['工作'], source: '09:00-10:30 写方案 #工作' },
      { type: 'record', data: { content: '值班', startTime: '2026-03-10 23:30', endTime: '2026-03-11 01:00' }, suggestedTags: [], source: '23:30-01:00 值班' },
    ])
  })

  it.each([
    ['a bad reference date', { referenceDate: '2026-13-01' }],
    ['an unknown zone', { timeZone: 'Mars/Base' }],
    ['an unknown mode', { mode: 'poems' }],
  ])('refuses %s', async (_name, extra) => {
    expect((await records('09:00-10:00 x', extra)).status).toBe(400)
  })
})

describe('record conflicts', () => {
  it('answers one entry per row: duplicate, overlap count or none', async () => {
    const t = makeApp()
    const held = { startTime: '2026-03-10T01:00:00Z', endTime: '2026-03-10T02:00:00Z', content: '读书' }
    expect((await t.call('POST', '/api/records', { token: t.demoToken, body: held })).status).toBe(201)
    const res = await t.call('POST', '/api/ai/assistant/record-conflicts', {
      token: t.demoToken,
      body: { records: [held, { ...held, content: '跑步' }, { startTime: '2026-03-10T02:00:00Z', endTime: '2026-03-10T03:00:00Z', content: '读书' }] },
    })
    expect(res.body.data.conflicts).toEqual([
      { index: 0, duplicate: true, count: 1 },
      { index: 1, duplicate: false, count: 1 },
      { index: 2, duplicate: false, count: 0 },
    ])
  })

  it.each([[{ records: [] }], [{ records: [{ startTime: 'x', endTime: 'y' }] }], [[]]])('refuses %j', async body => {
    const t = makeApp()
    expect((await t.call('POST', '/api/ai/assistant/record-conflicts', { token: t.demoToken, body })).status).toBe(400)
  })
})
