// The user's tag usage, one state for the whole app: loaded once, refreshed on demand.
import { effectScope, ref, watch } from 'vue'
import { getActivePinia } from 'pinia'
import { useAuthStore } from '@/core/stores/auth'
import { tagsApi } from '@/core/api/services/tagsApi'
import { loggable } from '@/core/api/apiError'

export interface TagRankingEntry {
  tag: string
  count?: number
  lastUsedAt?: string
}

interface TagUsageAnswer {
  frequent?: string[]
  recent?: string[]
  recentlyUsed?: string[]
  ranking?: TagRankingEntry[]
}

const stringsOf = (value: unknown): string[] | null =>
  Array.isArray(value) ? value.filter((v): v is string => typeof v === 'string' && v !== '') : null

const frequentTags = ref<string[]>([])
const recentlyUsedTags = ref<string[]>([])
const ranking = ref<TagRankingEntry[]>([])
const loading = ref(false)
let loaded = false
let inFlight: Promise<void> | null = null

async function load(): Promise<void> {
  loading.value = true
  try {
    const body = await tagsApi.getUserTags()
    if (body?.success !== true) throw new Error(body?.message || '获取标签失败')
    const data = (body.data ?? {}) as TagUsageAnswer
    frequentTags.value = stringsOf(data.frequent) ?? stringsOf(data.recent) ?? []
    recentlyUsedTags.value = stringsOf(data.recentlyUsed) ?? []
    ranking.value = Array.isArray(data.ranking) ? data.ranking.filter((r) => r && typeof r.tag === 'string') : []
    loaded = true
  } catch (e) {
    // The lists stay as they were.
    console.error('获取常用标签失败:', loggable(e))
  } finally {
    loading.value = false
  }
}

/** Loads the usage unless it is there already; one request at a time. */
function refreshRecentTags(force = false): Promise<void> {
  if (inFlight) return inFlight
  if (loaded && !force) return Promise.resolve()
  inFlight = load().finally(() => {
    inFlight = null
  })
  return inFlight
}

let followingAccount = false

// Another account's usage must not show: forget it when the signed-in user changes.
function followAccount(): void {
  if (followingAccount || !getActivePinia()) return
  followingAccount = true
  const auth = useAuthStore()
  effectScope(true).run(() => watch(() => auth.user?.id, (id, before) => id !== before && resetUserTags()))
}

export function useUserTags() {
  followAccount()
  return { frequentTags, recentTags: frequentTags, recentlyUsedTags, ranking, loading, refreshRecentTags }
}

/** Forgets the loaded usage, for a change of account. */
export function resetUserTags(): void {
  loaded = false
  frequentTags.value = []
  recentlyUsedTags.value = []
  ranking.value = []
}
