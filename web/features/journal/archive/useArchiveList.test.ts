// @vitest-environment happy-dom
import { createPinia, setActivePinia } from 'pinia'
import { beforeEach, describe, expect, it, vi } from 'vitest'
import { ApiFailure } from '@/core/api/apiError'
import { dailyReviewsApi, type DailyReview } from '../dailyReviewsApi'
import { entryFromSummary } from './archiveEntries'
import { useArchiveList } from './useArchiveList'

const review = (date: string): DailyReview => ({ date, content: `<p>${date}</p>`, plainContent: date, wordCount: 10 })

/** An archive known only by summaries of the given days. */
function summaryArchive(dates: string[]) {
  const archive = useArchiveList(() => '2025-03-31')
  archive.entries.value = dates.map((date) => entryFromSummary({ date, excerpt: date, wordCount: 10 } as never))
  return archive
}

beforeEach(() => setActivePinia(createPinia()))

describe('filling in summary-only days', () => {
  it('loads them ten at a time and answers every day with its content', async () => {
    const dates = Array.from({ length: 23 }, (_, i) => `2025-01-${String(i + 1).padStart(2, '0')}`)
    let running = 0
    let most = 0
    vi.spyOn(dailyReviewsApi, 'getReview').mockImplementation(async (date) => {
      most = Math.max(most, ++running)
      await Promise.resolve()
      running -= 1
      return review(date)
    })
    const found = await summaryArchive(dates).ensureContents(dates)
    expect(found.map((e) => e.content)).toEqual(dates.map((d) => `<p>${d}</p>`))
    expect(most).toBe(10)
  })

  it('rejects when a day cannot be read, and leaves out a day the service no longer has', async () => {
    const archive = summaryArchive(['2025-01-01', '2025-01-02', '2025-01-03'])
    const get = vi.spyOn(dailyReviewsApi, 'getReview').mockImplementation(async (date) => {
      if (date === '2025-01-02') throw new ApiFailure('x', { status: 500, data: { success: false, message: '' } })
      return date === '2025-01-03' ? null : review(date)
    })
    await expect(archive.ensureContents(['2025-01-01', '2025-01-02'])).rejects.toThrow()
    get.mockClear()
    expect((await archive.ensureContents(['2025-01-01', '2025-01-03'])).map((e) => e.date)).toEqual(['2025-01-01'])
    // The day filled in before is not read again.
    expect(get.mock.calls.map(([d]) => d)).toEqual(['2025-01-03'])
  })
})
