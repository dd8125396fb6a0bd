import { describe, expect, it } from 'vitest'
import { adminToken } from '../admin/adminTestSupport'
import { HOST, makeApp } from '../testApp'

describe('growth figures', () => {
  it('keeps the conversion summary consistent with its own rules', async () => {
    const t = makeApp()
    const token = await adminToken(t, 'readonly@velquora.test')
    const g = (await t.call('GET', '/api/admin/commercial-summary?days=90', { token })).body.data.growth
    expect(g.activated).toBeLessThanOrEqual(g.signups)
    expect(g.week2).toBeLessThanOrEqual(g.matured)
    expect(g.matured).toBeLessThanOrEqual(g.signups)
    expect(g.sources.length).toBeLessThanOrEqual(15)
    expect(g.sources.reduce((n: number, s: { signups: number }) => n + s.signups, 0)).toBe(g.signups)
  })

  it('gives the funnel the same counts as the summary, with young cohorts still open', async () => {
    const t = makeApp()
    const token = await adminToken(t, 'owner@velquora.test')
    const funnel = (await t.call('GET', '/api/admin/growth-funnel?days=60', { token })).body.data
    const summary = (await t.call('GET', '/api/admin/commercial-summary?days=60', { token })).body.data.growth
    expect([funnel.signups, funnel.activated, funnel.week2]).toEqual([summary.signups, summary.activated, summary.week2])
    expect(funnel.cohorts[0].w2).toBeNull()
    expect(funnel.cohorts.reduce((n: number, c: { n: number }) => n + c.n, 0)).toBe(funnel.signups)
  })

  it('lists the cities by users, a month narrowing them', async () => {
    const t = makeApp()
    const token = await adminToken(t, 'owner@velquora.test')
    const all = (await t.call('GET', '/api/admin/location-distribution', { token })).body.data
    const month = (await t.call('GET', '/api/admin/location-distribution?month=2025-03', { token })).body.data
    expect(all.cities.map((c: { users: number }) => c.users)).toEqual([...all.cities.map((c: { users: number }) => c.users)].sort((a, b) => b - a))
    expect(month.summary.locatedUsers).toBeLessThanOrEqual(all.summary.locatedUsers)
    expect(month.periodLabel).toBe('2025年3月')
    expect((await t.call('GET', '/api/admin/location-distribution?month=2025-13', { token })).status).toBe(400)
  })

  it('audits the other admins\' sign-ins and console use for the owner', async () => {
    const t = makeApp()
    const plain = await adminToken(t, 'admin@velquora.test')
    await t.call('GET', '/api/admin/stats', { token: plain })
    await t.call('GET', '/api/admin/feedback/stats', { token: plain })
    const data = (await t.call('GET', '/api/admin/partner-monitor', { token: await adminToken(t, 'owner@velquora.test') })).body.data
    const admin = data.partners.find((p: { email: string }) => p.email === 'admin@velquora.test')
    expect([admin.loginCount, admin.accessCount]).toEqual([1, 2])
    expect(admin.monitoredResources.map((r: { resource: string }) => r.resource).sort()).toEqual(['feedback', 'stats'])
    expect(data.partners.some((p: { email: string }) => p.email === 'owner@velquora.test')).toBe(false)
    expect(data.recentActivity[0]).toMatchObject({ eventType: 'admin_access', resource: 'feedback' })
  })

  it('serves the base map as an image to the owner alone', async () => {
    const t = makeApp()
    const token = await adminToken(t, 'owner@velquora.test')
    const res = await t.app.inject({ method: 'GET', url: '/api/admin/location-base-map', headers: { host: HOST, authorization: `Bearer ${token}` } })
    expect(res.headers['content-type']).toMatch(/^image\/svg\+xml/)
    expect(res.body).toMatch(/^<svg /)
    expect((await t.call('GET', '/api/admin/location-base-map', { token: await adminToken(t, 'super@velquora.test') })).status).toBe(403)
  })
})
