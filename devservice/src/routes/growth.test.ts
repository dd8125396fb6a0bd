import { describe, expect, it } from 'vitest'
import { makeApp } from '../testApp'

const day = (n: number) => `2025-02-${String(n).padStart(2, '0')}`

describe('/growth', () => {
  it('announces levels reached after the first look until they are claimed', async () => {
    const t = makeApp()
    const first = (await t.call('GET', '/api/growth/overview', { token: t.demoToken })).body.data
    expect(first).toMatchObject({ level: 2, checkinDays: 4, pendingLevelUp: null })
    expect(first.badges.map((b: { code: string }) => b.code)).toEqual(['level_1', 'level_2'])
    const records = Array.from({ length: 28 }, (_, i) => ({ startTime: `${day(i + 1)}T09:00:00+08:00`, endTime: `${day(i + 1)}T12:00:00+08:00`, content: 'x' }))
    expect((await t.call('POST', '/api/records/batch', { token: t.demoToken, body: records })).status).toBeLessThan(300)
    const next = (await t.call('GET', '/api/growth/overview', { token: t.demoToken })).body.data
    expect(next.pendingLevelUp).toMatchObject({ fromLevel: 2, toLevel: 4, snapshot: { crossedLevels: [3, 4] } })
    await t.call('POST', `/api/growth/claim/${next.pendingLevelUp.id}`, { token: t.demoToken })
    const claimed = (await t.call('GET', '/api/growth/overview', { token: t.demoToken })).body.data
    expect(claimed.pendingLevelUp).toBeNull()
    expect(claimed.badges).toHaveLength(4)
  })

  it('switches the achievements off and refuses a toggle that is not a boolean', async () => {
    const t = makeApp()
    expect((await t.call('POST', '/api/growth/toggle', { token: t.demoToken, body: { enabled: 'no' } })).status).toBe(400)
    await t.call('POST', '/api/growth/toggle', { token: t.demoToken, body: { enabled: false } })
    expect((await t.call('GET', '/api/growth/overview', { token: t.demoToken })).body.data).toMatchObject({ enabled: false, onboarded: true })
  })
})
