import { describe, expect, it } from 'vitest'
import { makeApp } from '../testApp'

describe('review AI helpers', () => {
  it('summarises the sent records in the user\'s zone, one line each', async () => {
    const t = makeApp()
    const res = await t.call('POST', '/api/ai/generate-daily-summary', {
      token: t.demoToken,
      body: { date: '2025-03-05', records: [{ startTime: '2025-03-05T01:00:00Z', endTime: '2025-03-05T02:30:00Z', content: '读书' }] },
    })
    expect(res.body.data.summary.split('\n')).toContain('09:00-10:30 读书')
  })

  it('organises a transcript into sentences with their word count', async () => {
    const t = makeApp()
    const res = await t.call('POST', '/api/ai/organize-voice-review', { token: t.demoToken, body: { date: '2025-03-05', voiceText: '今天很忙 开了三个会！晚上跑步' } })
    expect(res.body.data).toEqual({ organizedContent: '今天很忙 开了三个会。\n晚上跑步。', wordCount: 15 })
  })

  it.each([
    ['/ai/generate-daily-summary', { date: '2025-03-05', records: [] }],
    ['/ai/organize-voice-review', { date: '2025-03-05', voiceText: ' ' }],
    ['/ai/organize-voice-review', { date: 'today', voiceText: 'x' }],
  ])('refuses %s with %j', async (path, body) => {
    const t = makeApp()
    expect((await t.call('POST', `/api${path}`, { token: t.demoToken, body })).status).toBe(400)
  })
})
