import { describe, expect, it } from 'vitest'
import { adminToken } from '../admin/adminTestSupport'
import { NOW, makeApp } from '../testApp'

async function owner(now = () => NOW) {
  const t = makeApp({ now })
  return { t, token: await adminToken(t, 'owner@velquora.test') }
}

const TOKEN = /^[A-Za-z0-9_-]{43}$/

describe('the stored review', () => {
  it('answers the latest summarised day, and the not-ready code for a day not summarised', async () => {
    const { t, token } = await owner()
    const latest = await t.call('GET', '/api/admin/business-review?days=60', { token })
    expect(latest.body.data).toMatchObject({ snapshotDate: '2025-03-11', snapshotId: 20250311, days: 60 })
    expect(latest.body.data.current).toMatchObject({ start: '2025-01-11', end: '2025-03-11' })
    expect(latest.body.data.previous).toMatchObject({ start: '2024-11-12', end: '2025-01-10' })
    const { cohort } = latest.body.data.current
    expect(cohort.firstRecord).toBeLessThanOrEqual(cohort.signups)
    expect(cohort.activationDay3).toBeLessThanOrEqual(cohort.activationEligible)
    for (const day of ['2025-03-12', '2023-01-01']) {
      const res = await t.call('GET', `/api/admin/business-review?days=30&snapshotDate=${day}`, { token })
      expect([res.status, res.body.code]).toEqual([404, 'BUSINESS_REVIEW_NOT_READY'])
    }
  })

  it('keeps the day before yesterday as the latest until 03:00 Beijing', async () => {
    const { t, token } = await owner(() => Date.parse('2025-03-11T18:30:00Z'))
    expect((await t.call('GET', '/api/admin/business-review', { token })).body.data.snapshotDate).toBe('2025-03-10')
  })

  it('is refused to admins who are not the owner', async () => {
    const t = makeApp()
    const token = await adminToken(t, 'super@velquora.test')
    for (const [method, url] of [['GET', '/api/admin/business-review'], ['GET', '/api/admin/business-review/shares'], ['POST', '/api/admin/business-analysis']] as const) {
      expect((await t.call(method, url, { token })).status).toBe(403)
    }
  })
})

describe('read-only links', () => {
  it('hands the token out once, keeps only its digest and opens the review with the header alone', async () => {
    const { t, token } = await owner()
    const made = await t.call('POST', '/api/admin/business-review/shares', { token, body: { snapshotId: 20250311, days: 30 } })
    const share = made.body.data
    expect(share.token).toMatch(TOKEN)
    expect(share.expiresAt).toBe(new Date(NOW + 24 * 3600_000).toISOString())
    expect(JSON.stringify([...t.state.reviewShares.values()])).not.toContain(share.token)
    const listed = await t.call('GET', '/api/admin/business-review/shares', { token })
    expect(listed.body.data).toEqual([{ id: share.id, snapshotId: 20250311, days: 30, expiresAt: share.expiresAt, revokedAt: '' }])

    const opened = await t.call('GET', '/api/business-review/share', { headers: { 'x-business-review-token': share.token } })
    expect(opened.body.data).toMatchObject({ snapshotDate: '2025-03-11', days: 30, expiresAt: share.expiresAt })
    expect(opened.headers['cache-control']).toBe('no-store')
    // Neither the query nor an admin session stands in for the header.
    for (const call of [
      t.call('GET', `/api/business-review/share?token=${share.token}`),
      t.call('GET', '/api/business-review/share', { token }),
    ]) expect((await call).status).toBe(404)
  })

  it('refuses expired, revoked and unknown tokens with the same answer', async () => {
    let now = NOW
    const { t, token } = await owner(() => now)
    const make = async () => (await t.call('POST', '/api/admin/business-review/shares', { token, body: { snapshotId: 20250311, days: 90 } })).body.data
    const expiring = await make()
    const revoked = await make()
    expect((await t.call('DELETE', `/api/admin/business-review/shares/${revoked.id}`, { token })).body.success).toBe(true)
    now = NOW + 24 * 3600_000
    const answers = []
    for (const value of [expiring.token, revoked.token, 'A'.repeat(43), 'short']) {
      const res = await t.call('GET', '/api/business-review/share', { headers: { 'x-business-review-token': value } })
      answers.push([res.status, res.body.message])
    }
    expect(new Set(answers.map(a => JSON.stringify(a))).size).toBe(1)
    expect(answers[0]![0]).toBe(404)
  })

  it('lists newest first in batches of 50 before a given id', async () => {
    const { t, token } = await owner()
    for (let i = 0; i < 51; i++) await t.call('POST', '/api/admin/business-review/shares', { token, body: { snapshotId: 20250311, days: 30 } })
    const first = (await t.call('GET', '/api/admin/business-review/shares', { token })).body.data
    expect(first).toHaveLength(50)
    expect(first[0].id).toBe(51)
    const next = (await t.call('GET', `/api/admin/business-review/shares?beforeId=${first.at(-1).id}`, { token })).body.data
    expect(next.map((s: { id: number }) => s.id)).toEqual([1])
  })

  it.each([
    ['an unknown range', { snapshotId: 20250311, days: 45 }, 400],
    ['a day not summarised', { snapshotId: 20250312, days: 30 }, 404],
    ['a snapshot id that is no day', { snapshotId: 20251399, days: 30 }, 404],
    ['a text id', { snapshotId: '20250311', days: 30 }, 404],
  ])('refuses to share %s', async (_name, body, status) => {
    const { t, token } = await owner()
    const res = await t.call('POST', '/api/admin/business-review/shares', { token, body })
    expect([res.status, t.state.reviewShares.size]).toEqual([status, 0])
  })

  it('answers 404 when revoking an unknown link and 400 for a malformed batch cursor', async () => {
    const { t, token } = await owner()
    expect((await t.call('DELETE', '/api/admin/business-review/shares/7', { token })).status).toBe(404)
    expect((await t.call('GET', '/api/admin/business-review/shares?beforeId=0', { token })).status).toBe(400)
  })
})
