// The achievements tab: statistics and the weekly leaderboard; failures leave what is shown.
import { reactive } from 'vue'
import { NotificationManager } from '@/core/notifications/NotificationManager'
import { adminUrl, readAdminJson, type AdminFetcher } from '../adminFetch'

export interface AchievementStats {
  summary?: { joined?: number; totalUsers?: number; maxDays?: number; maxStreak?: number }
  levels?: { level: number; name: string; days: number; projected: number; count: number; projectedPercent: number }[]
  trend?: { weekStart: string; actives: number }[]
}

export interface Leaderboard {
  weekStart?: string
  total?: number
  rows?: { rank: number; userId: number; nickname?: string; level: number; score: number; activeDays: number; recordCount: number; todoCount: number; reviewCount: number }[]
}

export const WEEK_CHOICES: readonly [number, string][] = [[0, '本周'], [-1, '上周'], [-2, '前两周'], [-3, '前三周']]

export function useAchievements(fetcher: AdminFetcher) {
  let boardTicket = 0
  const growth = reactive({
    stats: null as AchievementStats | null,
    board: null as Leaderboard | null,
    weekOffset: 0,
    settling: false,
    loadStats, loadBoard, open, refresh, settle,
  })

  async function loadStats(): Promise<void> {
    try {
      growth.stats = await readAdminJson<AchievementStats>(await fetcher(adminUrl('/admin/growth/stats')))
    } catch (error) {
      console.error('成就统计加载失败', error)
    }
  }

  async function loadBoard(refreshed = false): Promise<void> {
    const mine = ++boardTicket
    try {
      const board = await readAdminJson<Leaderboard>(await fetcher(adminUrl(`/admin/growth/leaderboard?limit=100&weekOffset=${growth.weekOffset}${refreshed ? '&refresh=1' : ''}`)))
      if (mine === boardTicket) growth.board = board
    } catch (error) {
      console.error('周活跃榜加载失败', error)
    }
  }

  async function open(): Promise<void> {
    await Promise.all([loadStats(), loadBoard()])
  }

  async function refresh(): Promise<void> {
    await Promise.all([loadStats(), loadBoard(true)])
  }

  async function settle(): Promise<void> {
    if (growth.settling) return
    growth.settling = true
    try {
      const response = await fetcher(adminUrl('/admin/growth/settle-weekly'), { method: 'POST' })
      const body = (await response.json().catch(() => null)) as { success?: boolean; message?: string; data?: { updated?: number; points?: number } } | null
      if (!response.ok || !body?.success) {
        NotificationManager.showError(body?.message || '结算失败')
        return
      }
      NotificationManager.showSuccess(`周得分结算完成：${body.data?.updated ?? 0} 人共加 ${body.data?.points ?? 0} 分`)
      await refresh()
    } catch {
      NotificationManager.showError('结算失败')
    } finally {
      growth.settling = false
    }
  }

  return growth
}

export type Achievements = ReturnType<typeof useAchievements>
