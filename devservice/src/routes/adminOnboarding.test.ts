import { describe, expect, it } from 'vitest'
import { adminToken } from '../admin/adminTestSupport'
import { DEMO_EMAIL } from '../seed'
import { NOW, makeApp } from '../testApp'

describe('console learning steps', () => {
  it('reads the steps from what accounts made, filters them, and a reset counts only later data', async () => {
    let clock = NOW
    const t = makeApp({ now: () => clock })
    const token = await adminToken(t, 'admin@velquora.test')
    const demo = t.state.userByEmail(DEMO_EMAIL)!.id
    const list = async (filter: string) => (await t.call('GET', `/api/admin/onboarding/users?page=1&limit=50&filter=${filter}`, { token })).body.data

    const all = await list('all')
    expect(all.users).toEqual([expect.objectContaining({ id: demo, completedSteps: 2, onboarding: { tagDone: true, recordingDone: true, todoDone: false, diaryDone: false } })])
    expect(all.stats).toEqual({ total: 1, completed: 0, tagCount: 1, recordingCount: 1, todoCount: 0, diaryCount: 0 })
    expect((await list('completed')).total).toBe(0)
    expect((await list('in_progress')).total).toBe(1)
    expect((await t.call('GET', '/api/admin/onboarding/users?filter=done', { token })).status).toBe(400)

    const reset = await t.call('POST', `/api/admin/onboarding/reset/${demo}`, { token })
    expect(reset.body).toMatchObject({ success: true, message: '已清除该用户的新人引导记录' })
    expect((await list('all')).total).toBe(0)
    expect(t.state.recordsOf(demo)).toHaveLength(11)

    clock += 60_000
    const review = { date: '2025-03-12', content: '<p>今天</p>' }
    expect((await t.call('PUT', '/api/daily-reviews/2025-03-12', { token: t.demoToken, body: review })).status).toBeLessThan(300)
    expect((await list('all')).users[0]).toMatchObject({ id: demo, completedSteps: 1, onboarding: { diaryDone: true, recordingDone: false } })
    expect((await t.call('POST', '/api/admin/onboarding/reset/999', { token })).status).toBe(404)
  })
})
