import { describe, expect, it } from 'vitest'
import { makeApp } from '../testApp'

const HTML = '<h4>今日成就</h4><p>写完 review 编辑器</p><div class="image-container"><img src="/uploads/images/a.jpg"></div>'

describe('daily reviews', () => {
  it('stores a day\'s HTML with its plain text and word count, and answers 404 for a day without one', async () => {
    const t = makeApp()
    expect((await t.call('GET', '/api/daily-reviews/2025-03-05', { token: t.demoToken })).status).toBe(404)
    const put = await t.call('PUT', '/api/daily-reviews/2025-03-05', { token: t.demoToken, body: { content: HTML } })
    expect(put.status).toBe(200)
    expect(put.body.data).toMatchObject({ date: '2025-03-05', content: HTML, plainContent: '今日成就\n写完 review 编辑器', wordCount: 10 })
    expect((await t.call('GET', '/api/daily-reviews/2025-03-05', { token: t.demoToken })).body.data.content).toBe(HTML)
  })

  it('keeps the first saved place', async () => {
    const t = makeApp()
    const first = { latitude: 1, longitude: 2, source: 'browser' }
    await t.call('PUT', '/api/daily-reviews/2025-03-05', { token: t.demoToken, body: { content: '<p>a</p>', captureLocation: first } })
    const again = await t.call('PUT', '/api/daily-reviews/2025-03-05', { token: t.demoToken, body: { content: '<p>b</p>', captureLocation: { latitude: 9 } } })
    expect(again.body.data.captureLocation).toEqual(first)
  })

  it('answers ranges, summaries with excerpt and first image, and statistics', async () => {
    const t = makeApp()
    for (const date of ['2025-03-01', '2025-03-03', '2025-03-09']) {
      await t.call('PUT', `/api/daily-reviews/${date}`, { token: t.demoToken, body: { content: HTML } })
    }
    const range = await t.call('GET', '/api/daily-reviews/range/2025-03-01/2025-03-03', { token: t.demoToken })
    expect(range.body.data.map((r: { date: string }) => r.date)).toEqual(['2025-03-01', '2025-03-03'])
    const summaries = await t.call('GET', '/api/daily-reviews/summaries/2025-03-02/2025-03-31', { token: t.demoToken })
    expect(summaries.body.data[0]).toMatchObject({ date: '2025-03-03', excerpt: '今日成就 写完 review 编辑器', firstImage: '/uploads/images/a.jpg', wordCount: 10 })
    expect(summaries.body.data[0]).not.toHaveProperty('content')
    const stats = await t.call('GET', '/api/daily-reviews/statistics', { token: t.demoToken })
    expect(stats.body.data).toEqual({ totalReviews: 3, totalWords: 30 })
  })

  it.each([
    ['a blank body', 'PUT', '/api/daily-reviews/2025-03-05', { content: '  ' }, 400],
    ['a date that is not a day', 'GET', '/api/daily-reviews/2025-02-30', undefined, 400],
    ['a reversed range', 'GET', '/api/daily-reviews/range/2025-03-05/2025-03-01', undefined, 400],
    ['deleting a day without a review', 'DELETE', '/api/daily-reviews/2025-03-05', undefined, 404],
  ] as const)('refuses %s', async (_name, method, url, body, status) => {
    const t = makeApp()
    expect((await t.call(method, url, { token: t.demoToken, body })).status).toBe(status)
  })

  it('asks a follow-up question not among the earlier ones, and needs a token', async () => {
    const t = makeApp()
    const first = await t.call('POST', '/api/daily-reviews/2025-03-05/follow-up-question', { token: t.demoToken, body: { previousQuestions: [] } })
    const next = await t.call('POST', '/api/daily-reviews/2025-03-05/follow-up-question', {
      token: t.demoToken, body: { previousQuestions: [first.body.data.question] },
    })
    expect(next.body.data.question).not.toBe(first.body.data.question)
    expect((await t.call('GET', '/api/daily-reviews/2025-03-05')).status).toBe(401)
  })
})

describe('day themes', () => {
  it('answers bare bodies: saved, read back, in a range map and generated', async () => {
    const t = makeApp()
    const put = await t.call('PUT', '/api/day-themes/2025-03-05', { token: t.demoToken, body: { theme: '出发', level: 0 } })
    expect(put.body).toEqual({ theme: '出发', is_ai_generated: false, level: null })
    expect((await t.call('GET', '/api/day-themes/2025-03-05', { token: t.demoToken })).body).toMatchObject({ date: '2025-03-05', theme: '出发' })
    await t.call('PUT', '/api/day-themes/2025-03-07', { token: t.demoToken, body: { theme: '纪念', level: 2 } })
    const range = await t.call('GET', '/api/day-themes/range/2025-03-01/2025-03-06', { token: t.demoToken })
    expect(range.body).toEqual({ '2025-03-05': { theme: '出发', is_ai_generated: false, level: null } })
    const ai = await t.call('POST', '/api/day-themes/2025-03-05/generate-ai', { token: t.demoToken, body: { content: '<p>今天去爬山了</p>' } })
    expect(ai.body).toEqual({ theme: '今天去爬山了' })
  })

  it.each([[{ theme: 5 }], [{ theme: 'x', level: 4 }]])('refuses %j', async (body) => {
    const t = makeApp()
    expect((await t.call('PUT', '/api/day-themes/2025-03-05', { token: t.demoToken, body })).status).toBe(400)
  })
})
