import { describe, expect, it } from 'vitest'
import { makeApp } from '../testApp'

const body = { timeRange: 'custom', startDate: '2025-03-08', endDate: '2025-03-11', analysisType: 'timeRecord', forceRegenerate: false }

describe('/analytics/ai-report', () => {
  it('reuses the stored report of unchanged data unless forced, and lists what it kept', async () => {
    const t = makeApp()
    const first = (await t.call('POST', '/api/analytics/ai-report', { token: t.demoToken, body })).body.data
    expect(first).toMatchObject({ reused: false, reportMeta: { analysisType: 'timeRecord', startDate: '2025-03-08', endDate: '2025-03-11' } })
    expect(first.report).toContain('—— 溪笺印记')
    expect((await t.call('POST', '/api/analytics/ai-report', { token: t.demoToken, body })).body.data.reused).toBe(true)
    expect((await t.call('POST', '/api/analytics/ai-report', { token: t.demoToken, body: { ...body, forceRegenerate: true } })).body.data.reused).toBe(false)
    const list = (await t.call('GET', '/api/analytics/ai-reports?limit=30', { token: t.demoToken })).body.data
    expect(list).toHaveLength(2)
    const one = (await t.call('GET', `/api/analytics/ai-reports/${list[0].id}`, { token: t.demoToken })).body.data
    expect(one).toMatchObject({ analysisType: 'timeRecord', startDate: '2025-03-08' })
  })

  it.each([
    [{ ...body, analysisType: 'x' }], [{ ...body, startDate: '2025-03-12' }],
  ])('refuses %j', async (bad) => {
    const t = makeApp()
    expect((await t.call('POST', '/api/analytics/ai-report', { token: t.demoToken, body: bad })).status).toBe(400)
  })

  it('answers the health check with advice from the counts', async () => {
    const t = makeApp()
    const answer = (await t.call('POST', '/api/ai/record-health-check', { token: t.demoToken, body: { stats: { totalDays: 10, daysWithRecords: 2, emptyDays: 8 } } })).body
    expect(answer.success).toBe(true)
    expect(answer.data.analysis).toContain('8 天完全空白')
  })
})

describe('GET /location/china-base-map', () => {
  it('serves the base image to a signed-in user only', async () => {
    const t = makeApp()
    const answer = await t.app.inject({ method: 'GET', url: '/api/location/china-base-map', headers: { host: 'localhost:3000', authorization: `Bearer ${t.demoToken}` } })
    expect(answer.statusCode).toBe(200)
    expect(String(answer.headers['content-type'])).toContain('image/svg+xml')
    expect(answer.body.startsWith('<svg')).toBe(true)
    expect((await t.call('GET', '/api/location/china-base-map')).status).toBe(401)
  })
})
