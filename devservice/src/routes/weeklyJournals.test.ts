import { describe, expect, it } from 'vitest'
import { makeApp } from '../testApp'

// The test clock is Wednesday 12 March 2025; the seed's records lie on the four days before.
const WEEK = '2025-03-10'
const FIELDS = { theme: '冲刺', content: '写完周记', vows: ['跑步', '  '], score: 70, aiDraft: '' }

describe('weekly journals', () => {
  it('saves a draft, lists it, publishes with the facts frozen, refuses edits until unlocked, then deletes', async () => {
    const t = makeApp()
    const call = (method: 'GET' | 'PUT' | 'POST' | 'DELETE', url: string, body?: unknown) => t.call(method, url, { token: t.demoToken, body })
    expect((await call('GET', `/api/weekly-journals/${WEEK}`)).status).toBe(404)
    const saved = await call('PUT', `/api/weekly-journals/${WEEK}`, FIELDS)
    expect(saved.body.data).toMatchObject({ weekStart: WEEK, theme: '冲刺', vows: ['跑步'], score: 70, status: 'draft' })
    expect(saved.body.data.createdAt).toBeTruthy()
    const list = await call('GET', '/api/weekly-journals')
    expect(list.body.data).toEqual([expect.objectContaining({ weekStart: WEEK, wordCount: 4, vowsFilled: 1, status: 'draft' })])

    await call('PUT', `/api/daily-reviews/${WEEK}`, { content: '<p>周一 写了 两段</p>' })
    const published = await call('POST', `/api/weekly-journals/${WEEK}/publish`, FIELDS)
    expect(published.body.data).toMatchObject({ status: 'published', factSnapshot: { diaryCoverDays: 1 } })
    expect(published.body.data.publishedAt).toBeTruthy()
    expect(published.body.data.factSnapshot.recordDurationMin).toBeGreaterThan(0)

    const locked = await call('PUT', `/api/weekly-journals/${WEEK}`, FIELDS)
    expect([locked.status, locked.body.code]).toEqual([409, 'LOCKED'])
    expect((await call('POST', `/api/weekly-journals/${WEEK}/unlock`)).body.data.status).toBe('draft')
    expect((await call('PUT', `/api/weekly-journals/${WEEK}`, FIELDS)).status).toBe(200)
    expect((await call('DELETE', `/api/weekly-journals/${WEEK}`)).status).toBe(200)
    expect((await call('GET', `/api/weekly-journals/${WEEK}`)).status).toBe(404)
  })

  it('computes the live facts of a week from its records, todos and reviews', async () => {
    const t = makeApp()
    await t.call('PUT', '/api/daily-reviews/2025-03-11', { token: t.demoToken, body: { content: '<p>今天 很好</p>' } })
    const facts = await t.call('GET', `/api/weekly-journals/${WEEK}/facts`, { token: t.demoToken })
    expect(facts.body.data).toMatchObject({ diaryCoverDays: 1, wordCount: 4 })
    expect(Object.keys(facts.body.data).sort()).toEqual(['diaryCoverDays', 'recordDurationMin', 'todoCompleted', 'todoTotal', 'wordCount'])
  })

  it('drafts from the week\'s daily reviews, and answers INSUFFICIENT_DATA without any', async () => {
    const t = makeApp()
    const none = await t.call('GET', `/api/ai/weekly-journal-draft?weekStart=${WEEK}`, { token: t.demoToken })
    expect([none.status, none.body.code]).toEqual([422, 'INSUFFICIENT_DATA'])
    await t.call('PUT', '/api/daily-reviews/2025-03-11', { token: t.demoToken, body: { content: '<p>跑了五公里</p>' } })
    const draft = await t.call('GET', `/api/ai/weekly-journal-draft?weekStart=${WEEK}`, { token: t.demoToken })
    expect(draft.body.data.draft).toContain('跑了五公里')
  })

  it.each([
    ['a week that does not start on Monday', 'GET', '/api/weekly-journals/2025-03-11', undefined, 400],
    ['eleven vows', 'PUT', `/api/weekly-journals/${WEEK}`, { vows: Array(11).fill('x') }, 400],
    ['a score off the steps', 'PUT', `/api/weekly-journals/${WEEK}`, { score: 75 }, 400],
    ['a theme that is not text', 'PUT', `/api/weekly-journals/${WEEK}`, { theme: 5 }, 400],
    ['unlocking a week without a journal', 'POST', `/api/weekly-journals/${WEEK}/unlock`, undefined, 404],
  ] as const)('refuses %s', async (_name, method, url, body, status) => {
    const t = makeApp()
    expect((await t.call(method, url, { token: t.demoToken, body })).status).toBe(status)
  })

  it('needs a token', async () => {
    expect((await makeApp().call('GET', '/api/weekly-journals')).status).toBe(401)
  })
})
