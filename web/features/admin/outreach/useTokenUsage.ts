// The personal-token usage tab: statistics and the request log, 50 a page, for all or one user.
import { reactive } from 'vue'
import { NotificationManager } from '@/core/notifications/NotificationManager'
import { adminUrl, readAdminJson, type AdminFetcher } from '../adminFetch'
import { TOKEN_LOG_PAGE } from './tokenLogPage'

export interface TokenStats {
  summary?: { totalTokens?: number; activeIn7d?: number; totalCalls7d?: number; totalCalls30d?: number }
  actionStats?: { action: string; count: number }[]
  userStats?: { userId: number; nickname?: string; email?: string; tokenName?: string; calls7d?: number; calls30d?: number; lastUsedAt?: string | null }[]
}

export interface TokenLogEntry { id: number; createdAt: string; nickname?: string; email?: string; action: string; method: string; endpoint: string; dateParam?: string | null }

const messageOf = (error: unknown, fallback: string) => (error instanceof Error && error.message ? error.message : fallback)

export function useTokenUsage(fetcher: AdminFetcher) {
  let logTicket = 0
  const usage = reactive({
    stats: null as TokenStats | null,
    statsLoading: false,
    logs: [] as TokenLogEntry[],
    total: 0,
    offset: 0,
    user: null as { userId: number; email?: string } | null,
    loadStats, loadLog, open, chooseUser, clearUser,
  })

  async function loadStats(): Promise<void> {
    usage.statsLoading = true
    try {
      usage.stats = await readAdminJson<TokenStats>(await fetcher(adminUrl('/admin/pat-stats')), '加载 PAT 统计失败')
    } catch (error) {
      NotificationManager.showError(messageOf(error, '加载 PAT 统计失败'))
    } finally {
      usage.statsLoading = false
    }
  }

  async function loadLog(offset = usage.offset): Promise<void> {
    const mine = ++logTicket
    const user = usage.user ? `&userId=${encodeURIComponent(usage.user.userId)}` : ''
    try {
      const data = await readAdminJson<{ logs?: TokenLogEntry[]; total?: number }>(await fetcher(adminUrl(`/admin/pat-logs?limit=${TOKEN_LOG_PAGE}&offset=${offset}${user}`)), '加载 Log 失败')
      if (mine !== logTicket) return
      usage.logs = data.logs ?? []
      usage.total = data.total ?? 0
      usage.offset = offset
    } catch (error) {
      if (mine === logTicket) NotificationManager.showError(messageOf(error, '加载 Log 失败'))
    }
  }

  async function open(): Promise<void> {
    await Promise.all([loadStats(), loadLog(0)])
  }

  function chooseUser(userId: number, email?: string): void {
    usage.user = { userId, email }
    void loadLog(0)
  }

  function clearUser(): void {
    usage.user = null
    void loadLog(0)
  }

  return usage
}

export type TokenUsage = ReturnType<typeof useTokenUsage>
