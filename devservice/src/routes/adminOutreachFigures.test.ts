import { describe, expect, it } from 'vitest'
import { adminToken } from '../admin/adminTestSupport'
import { makeApp } from '../testApp'

describe('token use and achievements in the console', () => {
  it('counts personal-token calls by action and user, and pages the log newest first', async () => {
    const t = makeApp()
    const pat = (await t.call('POST', '/api/tokens', { token: t.demoToken, body: { name: '我的助手' } })).body.data.token
    await t.call('GET', '/api/records', { token: pat })
    await t.call('GET', '/api/daily-reviews/2025-03-11', { token: pat })
    await t.call('GET', '/api/records', { token: pat })
    const token = await adminToken(t, 'readonly@velquora.test')
    const stats = (await t.call('GET', '/api/admin/pat-stats', { token })).body.data
    expect(stats.summary).toEqual({ totalTokens: 1, activeIn7d: 1, totalCalls7d: 3, totalCalls30d: 3 })
    expect(stats.actionStats).toEqual([{ action: '查看时间记录', count: 2 }, { action: '读复盘日记', count: 1 }])
    expect(stats.userStats[0]).toMatchObject({ email: 'demo@velquora.test', tokenName: '我的助手', calls7d: 3 })
    const page = (await t.call('GET', `/api/admin/pat-logs?limit=2&offset=1&userId=${stats.userStats[0].userId}`, { token })).body.data
    expect(page.total).toBe(3)
    expect(page.logs.map((l: { endpoint: string; dateParam: string | null }) => [l.endpoint, l.dateParam])).toEqual([['/daily-reviews/2025-03-11', '2025-03-11'], ['/records', null]])
    expect((await t.call('GET', '/api/admin/pat-logs?limit=0', { token })).status).toBe(400)
  })

  it('ranks the week by the activity score and settles only what was not settled yet', async () => {
    const t = makeApp()
    const token = await adminToken(t, 'admin@velquora.test')
    const stats = (await t.call('GET', '/api/admin/growth/stats', { token })).body.data
    expect(stats.summary).toMatchObject({ totalUsers: 1, maxDays: 4, maxStreak: 4 })
    expect(stats.levels).toHaveLength(8)
    expect(stats.trend).toHaveLength(8)
    // The seed's four days before Wednesday 12 March: Monday and Tuesday in this week.
    const board = (await t.call('GET', '/api/admin/growth/leaderboard?limit=100&weekOffset=0', { token })).body.data
    expect(board).toMatchObject({ weekStart: '2025-03-10', total: 1, rows: [{ rank: 1, activeDays: 2, recordCount: 7, score: 27 }] })
    expect((await t.call('POST', '/api/admin/growth/settle-weekly', { token })).body.data).toEqual({ updated: 1, points: 27 })
    expect((await t.call('POST', '/api/admin/growth/settle-weekly', { token })).body.data).toEqual({ updated: 0, points: 0 })
    expect((await t.call('GET', '/api/admin/growth/leaderboard?weekOffset=-4', { token })).status).toBe(400)
  })
})
