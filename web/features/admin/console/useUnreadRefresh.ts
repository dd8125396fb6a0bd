// The unread-feedback count behind the console's badges, fetched again every 60 s while the page is visible.
import { onBeforeUnmount, ref } from 'vue'
import { adminFeedbackApi, type FeedbackStats } from '@/core/api/services/adminFeedbackApi'

export const UNREAD_REFRESH_MS = 60_000

export function useUnreadRefresh() {
  const stats = ref<FeedbackStats | null>(null)
  let timer: ReturnType<typeof setInterval> | undefined

  async function loadStats(): Promise<void> {
    try {
      const body = await adminFeedbackApi.getStats()
      if (body?.success && body.data?.stats) stats.value = body.data.stats
    } catch (error) {
      console.error('反馈统计加载失败', error)
    }
  }

  function start(): void {
    stop()
    timer = setInterval(() => {
      if (document.visibilityState === 'visible') void loadStats()
    }, UNREAD_REFRESH_MS)
  }

  function stop(): void {
    if (timer !== undefined) clearInterval(timer)
    timer = undefined
  }

  onBeforeUnmount(stop)
  return { stats, loadStats, start, stop }
}
