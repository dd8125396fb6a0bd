// @vitest-environment happy-dom
import 'fake-indexeddb/auto'
import { createPinia, setActivePinia } from 'pinia'
import { beforeEach, describe, expect, it, vi } from 'vitest'
import { useAuthStore } from '@/core/stores/auth'
import { useDailyReviewsStore } from './dailyReviews.store'
import { fakeReviewService, json, ok } from './fakeReviewService'

const capture = vi.hoisted(() => ({ captureLocationIfEnabled: vi.fn() }))
vi.mock('@/features/capture/location/locationSnapshot', () => capture)

const PLACE = { latitude: 31.2, longitude: 121.5, accuracy: 10, source: 'browser', capturedAt: '2025-03-05T02:00:00Z' }
const review = (date: string, extra = {}) => ({ date, content: `<p>${date}</p>`, ...extra })

beforeEach(() => {
  setActivePinia(createPinia())
  capture.captureLocationIfEnabled.mockReset()
  useAuthStore().user = { id: 7, email: 'a@x.test', nickname: 'A', settings: { locationCapture: { enabled: true } } } as never
})

describe('dailyReviews store', () => {
  it('yields null for a day without a review, sets no error and asks again next time', async () => {
    const seen = fakeReviewService({})
    const store = useDailyReviewsStore()
    await expect(store.loadReview('2025-03-05')).resolves.toBeNull()
    expect(store.error).toBeNull()
    await store.loadReview('2025-03-05')
    expect(seen).toHaveLength(2)
  })

  it("drops the previous account's reviews, including one answered after the switch", async () => {
    const auth = useAuthStore()
    auth.token = 'token-7'
    fakeReviewService({
      'GET /daily-reviews/2025-03-05': ok(review('2025-03-05')),
      'GET /daily-reviews/2025-03-06': () => {
        auth.user = { ...auth.user!, id: 9 }
        return ok(review('2025-03-06'))
      },
    })
    const store = useDailyReviewsStore()
    await store.loadReview('2025-03-05')
    expect(store.hasReview('2025-03-05')).toBe(true)
    auth.user = { ...auth.user!, id: 8 }
    expect(store.hasReview('2025-03-05')).toBe(false)
    await store.loadReview('2025-03-06')
    expect(store.hasReview('2025-03-06')).toBe(false)
  })

  it('keeps a failure text and yields null when loading fails', async () => {
    fakeReviewService({ 'GET /daily-reviews/2025-03-05': { status: 500, body: 'x' } })
    const store = useDailyReviewsStore()
    await expect(store.loadReview('2025-03-05')).resolves.toBeNull()
    expect(store.error).toBe('请求失败')
  })

  it.each([
    ['capture gives a place', async () => PLACE, undefined, { content: '<p>x</p>', captureLocation: PLACE }],
    ['capture is off', async () => null, undefined, { content: '<p>x</p>' }],
    ['capture throws', async () => { throw new Error('denied') }, undefined, { content: '<p>x</p>' }],
    ['the cached review already has a place', async () => PLACE, PLACE, { content: '<p>x</p>' }],
  ])('saves with the place only when due: %s', async (_name, snapshot, cachedPlace, body) => {
    capture.captureLocationIfEnabled.mockImplementation(snapshot)
    const seen = fakeReviewService({
      'GET /daily-reviews/2025-03-05': ok(review('2025-03-05', { captureLocation: cachedPlace })),
      'PUT /daily-reviews/2025-03-05': (req) => ok(review('2025-03-05', req.body as object)),
    })
    const store = useDailyReviewsStore()
    if (cachedPlace) await store.loadReview('2025-03-05')
    await store.saveReview('2025-03-05', '<p>x</p>')
    expect(seen.find((r) => r.method === 'PUT')!.body).toEqual(body)
    expect(store.getReviewByDate('2025-03-05')!.content).toBe('<p>x</p>')
  })

  it('passes a failed save on with the service text, leaving the cache alone', async () => {
    fakeReviewService({ 'PUT /daily-reviews/2025-03-05': json(400, { success: false, message: '内容过长' }) })
    const store = useDailyReviewsStore()
    await expect(store.saveReview('2025-03-05', '<p>x</p>')).rejects.toBeTruthy()
    expect(store.error).toBe('内容过长')
    expect(store.saving).toBe(false)
    expect(store.hasReview('2025-03-05')).toBe(false)
  })

  it('preloads 3 and 10 March with one range request', async () => {
    const seen = fakeReviewService({ 'GET /daily-reviews/range/2025-03-03/2025-03-10': ok([review('2025-03-03'), review('2025-03-10')]) })
    const store = useDailyReviewsStore()
    await store.preloadReviews(['2025-03-10', '2025-03-03'])
    expect(seen.map((r) => r.path)).toEqual(['/daily-reviews/range/2025-03-03/2025-03-10'])
    expect(store.reviewCount).toBe(2)
  })

  it('falls back to one load per date when the range fails', async () => {
    const seen = fakeReviewService({
      'GET /daily-reviews/range/2025-03-03/2025-03-10': { status: 500, body: '' },
      'GET /daily-reviews/2025-03-10': ok(review('2025-03-10')),
    })
    const store = useDailyReviewsStore()
    await store.preloadReviews(['2025-03-03', '2025-03-10'])
    expect(seen.map((r) => r.path)).toEqual([
      '/daily-reviews/range/2025-03-03/2025-03-10', '/daily-reviews/2025-03-03', '/daily-reviews/2025-03-10',
    ])
    expect(store.hasReview('2025-03-10')).toBe(true)
  })
})
