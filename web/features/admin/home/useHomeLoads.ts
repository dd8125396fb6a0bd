// The home tab's data: loaded by the console at start-up, the trend again on the 7/30/90/180 switch.
import { ref, shallowRef } from 'vue'
import { adminUrl, readAdminJson, type AdminFetcher } from '../adminFetch'
import { adminReportsApi } from '../adminReportsApi'
import { dateRange, fillGrowthTrend, type FilledTrend } from './growthTrend'
import type { GrowthStats, GrowthTrendAnswer, KeyMetrics, PlatformDistribution, Totals } from './homeTypes'

export const TREND_DAYS = [7, 30, 90, 180] as const

function logged(what: string) {
  return (error: unknown) => console.error(`${what}加载失败`, error)
}

/** The first non-zero of the nested and the flat number, else 0. */
export function totalOf(totals: Totals | null, key: keyof NonNullable<Totals['stats']>): number {
  const nested = Number(totals?.stats?.[key])
  if (Number.isFinite(nested) && nested !== 0) return nested
  const flat = Number(totals?.[key])
  return Number.isFinite(flat) && flat !== 0 ? flat : 0
}

const asList = <T>(value: unknown): T[] => (Array.isArray(value) ? (value as T[]) : [])

export function useHomeLoads(fetcher: AdminFetcher) {
  const totals = shallowRef<Totals | null>(null)
  const keyMetrics = shallowRef<KeyMetrics | null>(null)
  const growthStats = shallowRef<GrowthStats>({ daily: [], monthly: [] })
  const platforms = shallowRef<PlatformDistribution>({ usagePlatform: [], userLastPlatform: [], deviceType: [] })
  const trendDays = ref<number>(30)
  const trendAnswer = shallowRef<GrowthTrendAnswer | null>(null)
  const trend = shallowRef<FilledTrend | null>(null)
  let trendTicket = 0

  const get = async <T>(path: string): Promise<T> => readAdminJson<T>(await fetcher(adminUrl(path)))

  function refill(): void {
    if (!trendAnswer.value) return
    trend.value = fillGrowthTrend(trendAnswer.value, dateRange(new Date(), trendDays.value), totalOf(totals.value, 'totalUsers'))
  }

  const loadTotals = () => get<Totals>('/admin/stats').then(data => { totals.value = data; refill() }).catch(logged('累计统计'))
  const loadKeyMetrics = () => get<KeyMetrics>('/admin/key-metrics').then(data => { keyMetrics.value = data }).catch(logged('关键指标'))
  const loadPlatforms = () => get<Partial<PlatformDistribution>>('/admin/activity/platform-distribution?days=30')
    .then(data => {
      platforms.value = { usagePlatform: asList(data?.usagePlatform), userLastPlatform: asList(data?.userLastPlatform), deviceType: asList(data?.deviceType) }
    })
    .catch(logged('使用端分布'))
  const loadGrowthStats = () => adminReportsApi.userGrowthStats()
    .then(body => {
      if (!body?.success) throw new Error(body?.message || '读取失败')
      const data = body.data as Partial<GrowthStats> | undefined
      growthStats.value = { daily: asList(data?.daily), monthly: asList(data?.monthly) }
    })
    .catch(logged('用户增长统计'))

  async function loadTrend(days: number = trendDays.value): Promise<void> {
    const mine = ++trendTicket
    trendDays.value = days
    try {
      const data = await get<GrowthTrendAnswer>(`/admin/activity/user-growth-trend?days=${days}`)
      if (mine !== trendTicket) return
      trendAnswer.value = data ?? {}
      refill()
    } catch (error) {
      logged('用户增长趋势')(error)
    }
  }

  return { totals, keyMetrics, growthStats, platforms, trend, trendDays, loadTotals, loadKeyMetrics, loadPlatforms, loadGrowthStats, loadTrend }
}

export type HomeLoads = ReturnType<typeof useHomeLoads>
