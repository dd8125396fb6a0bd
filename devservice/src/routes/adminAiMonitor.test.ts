import { describe, expect, it } from 'vitest'
import { adminToken } from '../admin/adminTestSupport'
import { NOW, makeApp } from '../testApp'

async function owner(now = () => NOW) {
  const t = makeApp({ now })
  return { t, token: await adminToken(t, 'owner@velquora.test') }
}

describe('AI figures', () => {
  it('agree between the statistics, the ranking and the usage list of one period', async () => {
    const { t, token } = await owner()
    const stats = (await t.call('GET', '/api/admin/ai/stats?period=month', { token })).body.data
    const ranking = (await t.call('GET', '/api/admin/ai/ranking?period=month&limit=50', { token })).body.data.ranking
    const usage = (await t.call('GET', '/api/admin/ai/usage-list?page=2&pageSize=20&period=month', { token })).body.data
    expect(stats.periodLabel).toBe('本月')
    expect(stats.successCalls + stats.failedCalls).toBe(stats.totalCalls)
    expect(stats.features.reduce((n: number, f: { calls: number }) => n + f.calls, 0)).toBe(stats.totalCalls)
    expect(ranking.length).toBeLessThanOrEqual(50)
    expect(usage.pagination).toEqual({ current: 2, pageSize: 20, total: stats.totalCalls, totalPages: Math.ceil(stats.totalCalls / 20) })
    expect(usage.list).toHaveLength(20)
    const failed = (await t.call('GET', '/api/admin/ai/usage-list?period=month&success=false', { token })).body.data
    expect(failed.pagination.total).toBe(stats.failedCalls)
  })

  it.each([
    ['an unknown period', '/api/admin/ai/stats?period=decade'],
    ['a custom period without an end', '/api/admin/ai/stats?period=custom&startDate=2025-03-01'],
    ['a custom period that ends before it starts', '/api/admin/ai/ranking?period=custom&startDate=2025-03-02&endDate=2025-03-01'],
    ['an unknown feature', '/api/admin/ai/usage-list?featureType=mind_reading'],
    ['a success that is no boolean', '/api/admin/ai/usage-list?success=yes'],
    ['page 0', '/api/admin/ai/usage-list?page=0'],
  ])('refuses %s', async (_name, url) => {
    const { t, token } = await owner()
    expect((await t.call('GET', url, { token })).status).toBe(400)
  })
})

describe('the AI analyses', () => {
  it('reuse a business analysis made within 5 minutes and make a new one after', async () => {
    let now = NOW
    const { t, token } = await owner(() => now)
    const first = (await t.call('POST', '/api/admin/business-analysis', { token })).body.data
    now += 4 * 60_000
    const again = (await t.call('POST', '/api/admin/business-analysis', { token })).body.data
    now += 2 * 60_000
    const later = (await t.call('POST', '/api/admin/business-analysis', { token })).body.data
    expect([first.cached, again.cached, later.cached]).toEqual([false, true, false])
    expect(again.generatedAt).toBe(first.generatedAt)
    expect(first.dataSnapshot.operations.totalUsers).toBeGreaterThan(0)
  })

  it('answer the markup report while the test switch is on', async () => {
    const { t, token } = await owner()
    expect((await t.call('PUT', '/__dev/business-analysis/report', { body: { markup: true } })).status).toBe(200)
    const report = (await t.call('POST', '/api/admin/business-analysis', { token })).body.data.report as string
    expect(report.split('\n').filter(line => line.startsWith('<'))).toEqual([
      expect.stringContaining('<script>'), expect.stringContaining('onerror='),
    ])
  })

  it('give the monthly report with null change rates against an empty month, and refuse a future month', async () => {
    const { t, token } = await owner()
    const march = (await t.call('GET', '/api/admin/business-report/monthly?month=2025-03', { token })).body.data
    expect(march).toMatchObject({ month: '2025-03', label: '2025年3月' })
    const old = (await t.call('GET', '/api/admin/business-report/monthly?month=2020-01', { token })).body.data
    expect(old.comparisons.newUsers.changeRate).toBeNull()
    expect((await t.call('GET', '/api/admin/business-report/monthly?month=2025-04', { token })).status).toBe(404)
    const analysis = await t.call('POST', '/api/admin/business-report/monthly-analysis', { token, body: { month: '2025-03' } })
    expect(analysis.body.data).toMatchObject({ month: '2025-03', label: '2025年3月', cached: false })
  })
})
