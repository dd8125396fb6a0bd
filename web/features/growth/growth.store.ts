// The growth overview for this page's life: reused for 60 s, a failed load keeps the last one, and a
// toggle shows as done only after the service took it.
import { defineStore } from 'pinia'
import { computed, ref, shallowRef } from 'vue'
import { loggable } from '@/core/api/apiError'
import { growthApi } from '@/core/api/services/growthApi'
import { onAccountChange } from '@/core/stores/accountChange'
import { gateProgress, isGrowthOverview, poolRatio, type GrowthOverview } from './growthRules'

const REUSE_MS = 60_000

export const useGrowthStore = defineStore('growth', () => {
  const overview = shallowRef<GrowthOverview | null>(null)
  /** The last answer's data failed the checks: the page says there is nothing to show. */
  const invalid = ref(false)
  const loading = ref(false)
  const failed = ref(false)
  const showLevelUp = ref(false)
  let loadedAt = 0
  let putOff = false
  let now: () => number = Date.now

  const hasPending = computed(() => !!overview.value?.pendingLevelUp)
  const enabled = computed(() => overview.value?.enabled !== false)

  async function fetchOverview(force = false): Promise<GrowthOverview | null> {
    if (!force && overview.value && now() - loadedAt < REUSE_MS) return overview.value
    loading.value = true
    try {
      const body = await growthApi.getOverview()
      if (body?.success === true && body.data) {
        failed.value = false
        loadedAt = now()
        if (isGrowthOverview(body.data)) {
          overview.value = body.data
          invalid.value = false
          if (body.data.pendingLevelUp && !putOff) showLevelUp.value = true
        } else {
          invalid.value = true
        }
      } else {
        failed.value = true
      }
      return overview.value
    } catch (e) {
      console.error('Error loading the growth overview:', loggable(e))
      failed.value = true
      return null
    } finally {
      loading.value = false
    }
  }

  async function claim(): Promise<void> {
    const pending = overview.value?.pendingLevelUp
    if (!pending) return
    try {
      await growthApi.claim(pending.id)
    } catch (e) {
      console.error('Error claiming the level-up:', loggable(e))
    }
    showLevelUp.value = false
    await fetchOverview(true)
  }

  function dismiss(): void {
    showLevelUp.value = false
    putOff = true
  }

  async function setEnabled(on: boolean): Promise<boolean> {
    try {
      const body = await growthApi.toggle(on)
      if (body?.success !== true) return false
    } catch (e) {
      console.error('Error switching the achievements:', loggable(e))
      return false
    }
    if (overview.value) overview.value = { ...overview.value, enabled: on, onboarded: true }
    return true
  }

  function resetForAccount(): void {
    overview.value = null
    invalid.value = false
    failed.value = false
    showLevelUp.value = false
    loadedAt = 0
    putOff = false
  }
  onAccountChange(resetForAccount)

  /** Tests give the store their clock. */
  function useClock(clock: () => number): void {
    now = clock
  }

  return {
    overview, invalid, loading, failed, showLevelUp, hasPending, enabled,
    poolRatio: computed(() => poolRatio(overview.value)),
    gateProgress: computed(() => gateProgress(overview.value)),
    fetchOverview, claim, dismiss, setEnabled, resetForAccount, useClock,
  }
})
