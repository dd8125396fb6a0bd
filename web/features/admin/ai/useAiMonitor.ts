// The AI monitor's state, kept by the console so it loads once per visit and again when the period
// changes: statistics, ranking and the usage list with its filters and page.
import { ref, shallowRef } from 'vue'
import { NotificationManager } from '@/core/notifications/NotificationManager'
import { adminUrl, readAdminJson, type AdminFetcher } from '../adminFetch'
import { useLatestRequest } from '../usage/useLatestRequest'
import { defaultCustomRange } from './aiPager'

export type AiPeriod = 'today' | 'week' | 'month' | 'year' | 'all' | 'custom'

export interface AiStats {
  period?: string
  periodLabel?: string
  totalCalls?: number
  successCalls?: number
  failedCalls?: number
  successRate?: number
  totalTokens?: number
  totalCost?: string
  activeUsers?: number
  averageCostPerCall?: string
  averageCostPerUser?: string
  features?: { featureType: string; calls: number; users: number; tokens: number; cost: string | number }[]
  trend?: { period: string; calls: number; tokens: number; cost: string | number }[]
}

export interface AiRankingEntry {
  userId?: number
  nickname?: string
  email?: string
  calls: number
  tokens: number
  cost: string | number
  successRate: number
}

export interface AiUsageEntry {
  id: number
  user?: { nickname?: string; email?: string; avatar?: string }
  featureType: string
  tokensUsed: number
  cost: string | number
  success: boolean
  createdAt: string
}

export interface Pagination {
  current: number
  pageSize: number
  total: number
  totalPages: number
}

const failure = (error: unknown, fallback: string) => (error instanceof Error && error.message ? error.message : fallback)

export function useAiMonitor(fetcher: AdminFetcher, loaded: Record<string, boolean>) {
  const range = defaultCustomRange()
  const period = ref<AiPeriod>('today')
  const startDate = ref(range.start)
  const endDate = ref(range.end)
  const featureFilter = ref('')
  const successFilter = ref<'' | 'true' | 'false'>('')
  const stats = shallowRef<AiStats | null>(null)
  const ranking = shallowRef<AiRankingEntry[]>([])
  const usage = shallowRef<AiUsageEntry[]>([])
  const pagination = shallowRef<Pagination>({ current: 1, pageSize: 20, total: 0, totalPages: 1 })
  const requests = { stats: useLatestRequest(), ranking: useLatestRequest(), usage: useLatestRequest() }

  function periodParams(): URLSearchParams {
    const params = new URLSearchParams({ period: period.value })
    if (period.value === 'custom') {
      params.set('startDate', startDate.value)
      params.set('endDate', endDate.value)
    }
    return params
  }

  const get = async <T>(path: string, params: URLSearchParams, signal: AbortSignal) =>
    readAdminJson<T>(await fetcher(adminUrl(`${path}?${params}`), { signal }))

  async function loadStats(): Promise<void> {
    const outcome = await requests.stats.run(signal => get<AiStats>('/admin/ai/stats', periodParams(), signal))
    if (!outcome) return
    if ('value' in outcome) stats.value = outcome.value ?? {}
    else NotificationManager.showError(failure(outcome.error, '加载AI统计失败'))
  }

  async function loadRanking(): Promise<void> {
    const params = periodParams()
    params.set('limit', '50')
    const outcome = await requests.ranking.run(signal => get<{ ranking?: AiRankingEntry[] }>('/admin/ai/ranking', params, signal))
    if (!outcome) return
    if ('value' in outcome) ranking.value = Array.isArray(outcome.value?.ranking) ? outcome.value.ranking : []
    else NotificationManager.showError(failure(outcome.error, '加载AI排行失败'))
  }

  async function loadUsage(page = 1): Promise<void> {
    const params = new URLSearchParams({ page: String(page), pageSize: '20' })
    for (const [key, value] of periodParams()) params.set(key, value)
    if (featureFilter.value) params.set('featureType', featureFilter.value)
    if (successFilter.value) params.set('success', successFilter.value)
    const outcome = await requests.usage.run(signal => get<{ list?: AiUsageEntry[]; pagination?: Pagination }>('/admin/ai/usage-list', params, signal))
    if (!outcome) return
    if ('value' in outcome) {
      usage.value = Array.isArray(outcome.value?.list) ? outcome.value.list : []
      pagination.value = outcome.value?.pagination ?? { current: page, pageSize: 20, total: usage.value.length, totalPages: 1 }
    } else NotificationManager.showError(failure(outcome.error, '加载AI使用记录失败'))
  }

  async function loadAll(): Promise<void> {
    await Promise.all([loadStats(), loadRanking(), loadUsage(1)])
  }

  /** A new period (or the custom query): filters cleared, every part loaded again. */
  async function reloadForPeriod(): Promise<void> {
    featureFilter.value = ''
    successFilter.value = ''
    loaded['ai-monitor'] = false
    await loadAll()
    loaded['ai-monitor'] = true
  }

  async function choosePeriod(next: AiPeriod): Promise<void> {
    period.value = next
    await reloadForPeriod()
  }

  return {
    period, startDate, endDate, featureFilter, successFilter, stats, ranking, usage, pagination,
    loadAll, loadUsage, choosePeriod, reloadForPeriod,
  }
}

export type AiMonitor = ReturnType<typeof useAiMonitor>
