// The timeline's history: whole years in the record store's cache, loaded one at a time, after the
// page's own first loads; a failed or stale load is an error the view offers to retry.
import { nextTick, ref } from 'vue'
import { useTimeRecordStore } from '@/features/capture/records/timeRecord.store'

export function useTimelineHistory(pageReady: () => Promise<unknown> | undefined) {
  const store = useTimeRecordStore()
  const loading = ref(false)
  const failed = ref(false)
  let chain: Promise<boolean> = Promise.resolve(true)

  /** Loads the years the cache lacks; resolves true when every one is held. */
  function ensureYears(years: readonly number[]): Promise<boolean> {
    chain = chain.then(async () => {
      // The page hands over its first loads when it mounts, just after this view; their failure is the page's to show.
      await nextTick()
      await Promise.resolve(pageReady()).catch(() => undefined)
      const missing = [...new Set(years)].filter((y) => !store.hasYearRecords(y))
      if (missing.length === 0) return true
      loading.value = true
      failed.value = false
      try {
        for (const year of missing) {
          const loaded = await store.fetchRecordsByDateRange(`${year}-01-01`, `${year}-12-31`, year)
          if (!loaded) {
            failed.value = true
            return false
          }
        }
        return true
      } catch {
        // A throw must not leave the queue rejected for every later load.
        failed.value = true
        return false
      } finally {
        loading.value = false
      }
    })
    return chain
  }

  return { loading, failed, ensureYears }
}
