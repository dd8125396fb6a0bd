// Every known review of the account, newest first: the last month in full at once, older days by summary
// shortly after. Content missing from summary entries is loaded on demand, ten days at a time.
import '../journalTexts'
import { ref, shallowRef } from 'vue'
import { appI18n } from '@/core/i18n/appI18n'
import { loggable } from '@/core/api/apiError'
import { NotificationManager } from '@/core/notifications/NotificationManager'
import { addDays } from '@/core/time/calendarMath'
import { useDailyReviewsStore } from '../dailyReviews.store'
import { dailyReviewsApi, type DailyReview } from '../dailyReviewsApi'
import { useDayThemeStore } from '../dayTheme.store'
import { todayInZone } from '../reviewDayLabel'
import { entryFromReview, entryFromSummary, mergeEntries, putEntry, type ArchiveEntry } from './archiveEntries'

const SUMMARY_DELAY_MS = 300
const LAYER_DELAY_MS = 300
const LAYER_MIN_MS = 1000
const CONTENT_BATCH = 10

/** The same day a month earlier, clamped to that month's last day. */
export function monthBefore(date: string): string {
  const [y, m, d] = date.split('-').map(Number) as [number, number, number]
  const year = m === 1 ? y - 1 : y
  const month = m === 1 ? 12 : m - 1
  const last = new Date(Date.UTC(year, month, 0)).getUTCDate()
  return `${year}-${String(month).padStart(2, '0')}-${String(Math.min(d, last)).padStart(2, '0')}`
}

export function useArchiveList(today: () => string = () => todayInZone()) {
  const reviews = useDailyReviewsStore()
  const themes = useDayThemeStore()
  const entries = shallowRef<ArchiveEntry[]>([])
  const loadingLayer = ref(false)
  const loaded = ref(false)
  let ticket = 0

  async function load(): Promise<void> {
    const mine = ++ticket
    const end = today()
    const start = monthBefore(end)
    let shownAt = 0
    const layer = setTimeout(() => {
      loadingLayer.value = true
      shownAt = Date.now()
    }, LAYER_DELAY_MS)
    try {
      const recent = await reviews.loadReviewsInRange(start, end)
      if (mine !== ticket) return
      entries.value = mergeEntries(recent.map(entryFromReview), entries.value.filter((e) => e.date < start))
      loaded.value = true
      void themes.fetchThemeRange(start, end).catch(() => undefined)
      clearTimeout(layer)
      if (shownAt) setTimeout(() => (loadingLayer.value = false), Math.max(0, LAYER_MIN_MS - (Date.now() - shownAt)))
    } catch (e) {
      clearTimeout(layer)
      loadingLayer.value = false
      if (mine === ticket) NotificationManager.showError(appI18n.global.t('diary.archive.loadFailed'))
      throw e
    }
    setTimeout(() => void loadOlder(mine, addDays(start, -1)), SUMMARY_DELAY_MS)
  }

  async function loadOlder(mine: number, end: string): Promise<void> {
    try {
      const summaries = await reviews.loadSummariesInRange('1900-01-01', end)
      if (mine !== ticket) return
      entries.value = mergeEntries(entries.value, summaries.map(entryFromSummary))
      void themes.fetchThemeRange('1900-01-01', end).catch(() => undefined)
    } catch (e) {
      console.error('Older reviews not loaded:', loggable(e))
    }
  }

  const entryOf = (date: string) => entries.value.find((e) => e.date === date) ?? null

  function putReview(review: DailyReview): ArchiveEntry {
    const entry = entryFromReview(review)
    entries.value = putEntry(entries.value, entry)
    return entry
  }

  function removeDate(date: string): void {
    entries.value = entries.value.filter((e) => e.date !== date)
  }

  /** A day's full review: the store's copy, else the service's; a day the service has none of is null. */
  async function fullReview(date: string): Promise<DailyReview | null> {
    const held = reviews.getReviewByDate(date)
    return held?.content ? held : dailyReviewsApi.getReview(date)
  }

  /**
   * Fills in the content of the given days that are known only by summary, ten requests at a time,
   * and answers the days that have content. A day that cannot be read rejects the whole call, so an
   * export never comes out with empty days; a day the service no longer has is left out.
   */
  async function ensureContents(dates: readonly string[]): Promise<ArchiveEntry[]> {
    const missing = dates.filter((d) => !entryOf(d)?.content)
    for (let i = 0; i < missing.length; i += CONTENT_BATCH) {
      const found = await Promise.allSettled(missing.slice(i, i + CONTENT_BATCH).map(fullReview))
      for (const r of found) if (r.status === 'fulfilled' && r.value) putReview(r.value)
      const failed = found.find((r) => r.status === 'rejected')
      if (failed) throw failed.reason
    }
    return dates.map(entryOf).filter((e): e is ArchiveEntry => !!e?.content)
  }

  return { entries, loaded, loadingLayer, load, entryOf, putReview, removeDate, ensureContents }
}

export type ArchiveList = ReturnType<typeof useArchiveList>
