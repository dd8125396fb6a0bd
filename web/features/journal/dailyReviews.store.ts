// The day's reviews cached per date for every view of the window. Nothing expires by time; views
// that must see another device's change call `reloadReview`.
import { defineStore } from 'pinia'
import { computed, ref } from 'vue'
import { apiErrorText, httpStatus, loggable } from '@/core/api/apiError'
import { onAccountChange } from '@/core/stores/accountChange'
import { useAuthStore } from '@/core/stores/auth'
import { captureLocationIfEnabled, type LocationSnapshot } from '@/features/capture/location/locationSnapshot'
import { dailyReviewsApi, type DailyReview, type DailyReviewSummary } from './dailyReviewsApi'

export const useDailyReviewsStore = defineStore('dailyReviews', () => {
  const reviews = ref(new Map<string, DailyReview>())
  const loading = ref(false)
  const saving = ref(false)
  const deleting = ref(false)
  const error = ref<string | null>(null)
  // Another account's reviews never show: the cache is replaced, and an answer still on its way for
  // the previous account lands in the map it was asked for, which nothing reads any more.
  onAccountChange(() => {
    reviews.value = new Map()
    error.value = null
  })

  const getReviewByDate = (date: string) => reviews.value.get(date) ?? null
  const hasReview = (date: string) => reviews.value.has(date)
  const reviewCount = computed(() => reviews.value.size)

  function fail(e: unknown, fallback: string, what: string): void {
    error.value = apiErrorText(e, fallback)
    console.error(what, loggable(e))
  }

  async function flagged<T>(flag: typeof loading, work: () => Promise<T>): Promise<T> {
    flag.value = true
    error.value = null
    try {
      return await work()
    } finally {
      flag.value = false
    }
  }

  const loadReview = (date: string): Promise<DailyReview | null> => {
    const cached = reviews.value.get(date)
    if (cached) return Promise.resolve(cached)
    const held = reviews.value
    return flagged(loading, async () => {
      try {
        const review = await dailyReviewsApi.getReview(date)
        if (review) held.set(date, review)
        return review
      } catch (e) {
        if (httpStatus(e) !== 404) fail(e, '加载复盘失败', 'Error loading review:')
        return null
      }
    })
  }

  function reloadReview(date: string): Promise<DailyReview | null> {
    reviews.value.delete(date)
    return loadReview(date)
  }

  // Any failure of the capture leaves the review without a place rather than unsaved.
  async function snapshot(): Promise<LocationSnapshot | null> {
    const user = useAuthStore().user
    try {
      return await captureLocationIfEnabled(user?.settings?.locationCapture, user?.id)
    } catch {
      return null
    }
  }

  const saveReview = (date: string, content: string) =>
    flagged(saving, async () => {
      const held = reviews.value
      try {
        // A review keeps the place where it was first saved.
        const location = held.get(date)?.captureLocation ? null : await snapshot()
        const saved = await dailyReviewsApi.saveReview(date, content, location)
        if (!saved) return null
        held.set(date, saved)
        return saved
      } catch (e) {
        fail(e, '保存复盘失败', 'Error saving review:')
        throw e
      }
    })

  const deleteReview = (date: string) =>
    flagged(deleting, async () => {
      try {
        await dailyReviewsApi.deleteReview(date)
        reviews.value.delete(date)
      } catch (e) {
        fail(e, '删除复盘失败', 'Error deleting review:')
        throw e
      }
    })

  const loadReviewsInRange = (start: string, end: string) =>
    flagged(loading, async () => {
      const held = reviews.value
      try {
        const list = await dailyReviewsApi.getReviewsInRange(start, end)
        for (const review of list) if (review?.date) held.set(review.date, review)
        return list
      } catch (e) {
        fail(e, '加载复盘列表失败', 'Error loading reviews:')
        throw e
      }
    })

  async function loadSummariesInRange(start: string, end: string): Promise<DailyReviewSummary[]> {
    error.value = null
    try {
      return await dailyReviewsApi.getSummariesInRange(start, end)
    } catch (e) {
      fail(e, '加载复盘摘要失败', 'Error loading review summaries:')
      throw e
    }
  }

  const getStatistics = () =>
    flagged(loading, async () => {
      try {
        return await dailyReviewsApi.getStatistics()
      } catch (e) {
        fail(e, '获取统计信息失败', 'Error loading review statistics:')
        return null
      }
    })

  async function preloadReviews(dates: readonly string[]): Promise<void> {
    const missing = [...new Set(dates)].filter((d) => !reviews.value.has(d)).sort()
    if (missing.length === 0) return
    if (missing.length === 1) {
      await loadReview(missing[0]!)
      return
    }
    try {
      await loadReviewsInRange(missing[0]!, missing[missing.length - 1]!)
    } catch {
      for (const date of missing) await loadReview(date)
    }
  }

  const clearError = () => (error.value = null)
  const clearCache = () => reviews.value.clear()

  return {
    reviews, loading, saving, deleting, error, reviewCount,
    getReviewByDate, hasReview,
    loadReview, reloadReview, saveReview, deleteReview, loadReviewsInRange, loadSummariesInRange,
    getStatistics, preloadReviews, clearError, clearCache,
  }
})
