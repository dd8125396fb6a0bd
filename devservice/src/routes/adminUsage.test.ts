import { describe, expect, it } from 'vitest'
import { adminToken } from '../admin/adminTestSupport'
import { makeApp } from '../testApp'

async function owner() {
  const t = makeApp()
  return { t, token: await adminToken(t, 'owner@velquora.test') }
}

describe('usage figures', () => {
  it('agrees between the workbench, the activity overview and the scenes of today', async () => {
    const { t, token } = await owner()
    const bench = (await t.call('GET', '/api/admin/today-workbench', { token })).body.data
    const overview = (await t.call('GET', '/api/admin/activity/overview', { token })).body.data
    const scenes = (await t.call('GET', '/api/admin/scene-profiles?summaryOnly=true&period=today', { token })).body.data
    expect(bench.date).toBe('2025-03-12')
    expect(bench.summary.activeUsers).toBe(overview.activeUsers.today)
    expect(bench.summary.newUsers).toBe(overview.newUsersToday)
    expect(bench.summary.trackedActions).toBe(overview.activitiesToday)
    expect([scenes.period, scenes.date]).toEqual(['today', bench.date])
  })

  it('gives the activity monitor one day per requested day with a composite index', async () => {
    const { t, token } = await owner()
    const res = await t.call('GET', '/api/admin/activity-monitor?days=7', { token })
    expect(res.body.data.series).toHaveLength(7)
    expect(res.body.data.endDate).toBe('2025-03-12')
    for (const day of res.body.data.series) expect(day.index === null || (day.index >= 0 && day.index <= 200)).toBe(true)
  })

  it('pages the check-ins and counts every participant once', async () => {
    const { t, token } = await owner()
    const res = await t.call('GET', '/api/admin/home-checkins?date=2025-03-11&participantsPage=1&rankPage=2', { token })
    const data = res.body.data
    expect(data.participants.total).toBe(data.summary.selectedUsers)
    expect(data.ranking.rows[0].rank).toBe(11)
    expect(data.trend).toHaveLength(30)
  })

  it.each([
    ['/api/admin/activity-monitor?days=14', 'days 只能是 7、30 或 90'],
    ['/api/admin/home-checkins?date=2099-01-01', '日期须在 2000-01-01 到今天之间'],
    ['/api/admin/home-checkins?participantsPage=0', '页码须为正整数'],
    ['/api/admin/activity/recent?limit=abc', 'limit 须为 1 到 200 的整数'],
  ])('refuses %s', async (url, message) => {
    const { t, token } = await owner()
    const res = await t.call('GET', url, { token })
    expect([res.status, res.body.message]).toEqual([400, message])
  })

  it('lets every admin read user behaviour but only the owner the preview access', async () => {
    const t = makeApp()
    const plain = await adminToken(t, 'admin@velquora.test')
    expect((await t.call('GET', '/api/admin/activity/preferences?days=30', { token: plain })).status).toBe(200)
    expect((await t.call('GET', '/api/admin/product-preview/access', { token: plain })).status).toBe(403)
    const access = await t.call('GET', '/api/admin/product-preview/access', { token: await adminToken(t, 'owner@velquora.test') })
    expect([access.body.data.canPreview, access.headers['cache-control']]).toEqual([true, 'no-store'])
  })
})
