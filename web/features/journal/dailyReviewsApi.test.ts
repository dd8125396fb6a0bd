// @vitest-environment happy-dom
import 'fake-indexeddb/auto'
import { describe, expect, it } from 'vitest'
import { dailyReviewsApi, dayRuns } from './dailyReviewsApi'
import { fakeReviewService, json, ok } from './fakeReviewService'

const review = (date: string) => ({ date, content: `<p>${date}</p>` })

describe('dailyReviewsApi', () => {
  it.each([
    ['a 500 with an HTML body', { status: 500, body: '<html>boom</html>' }, { status: 500, data: { message: '请求失败' } }],
    ['a 200 whose success is false', json(200, { success: false, message: '不行' }), { status: 200, data: { success: false, message: '不行' } }],
  ])('fails %s with the error object', async (_name, answer, response) => {
    fakeReviewService({ 'GET /daily-reviews/2025-03-01': answer })
    await expect(dailyReviewsApi.getReview('2025-03-01')).rejects.toMatchObject({ response })
  })

  it('reads a 404 as no review', async () => {
    fakeReviewService({})
    await expect(dailyReviewsApi.getReview('2025-03-01')).resolves.toBeNull()
  })

  it('groups 1, 2, 3 and 7 March into one range and one single GET', async () => {
    const seen = fakeReviewService({
      'GET /daily-reviews/range/2025-03-01/2025-03-03': ok([review('2025-03-01'), review('2025-03-03')]),
      'GET /daily-reviews/2025-03-07': ok(review('2025-03-07')),
    })
    const found = await dailyReviewsApi.getMultipleReviews(['2025-03-07', '2025-03-02', '2025-03-01', '2025-03-03'])
    expect(seen.map((r) => r.path)).toEqual(['/daily-reviews/range/2025-03-01/2025-03-03', '/daily-reviews/2025-03-07'])
    expect(found.map((r) => r.date)).toEqual(['2025-03-01', '2025-03-03', '2025-03-07'])
  })

  it.each([
    [['2025-02-28', '2025-03-01'], [['2025-02-28', '2025-03-01']]],
    [['2025-03-05'], [['2025-03-05', '2025-03-05']]],
    [['2025-03-01', '2025-03-03'], [['2025-03-01', '2025-03-01'], ['2025-03-03', '2025-03-03']]],
  ])('cuts %j into runs %j', (dates, runs) => {
    expect(dayRuns(dates)).toEqual(runs)
  })

  it('sends only the last three earlier questions', async () => {
    const seen = fakeReviewService({ 'POST /daily-reviews/2025-03-05/follow-up-question': ok({ question: '还有呢？' }) })
    await dailyReviewsApi.generateFollowUpQuestion('2025-03-05', ['q1', 'q2', 'q3', 'q4', 'q5'])
    expect(seen[0]!.body).toEqual({ previousQuestions: ['q3', 'q4', 'q5'] })
  })
})
