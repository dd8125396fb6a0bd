// The feedback tab's state, kept by the console so the tab opener's "once" holds across visits.
import { reactive } from 'vue'
import { apiErrorText } from '@/core/api/apiError'
import { adminFeedbackApi, type AdminFeedbackItem, type AdminFeedbackStatus } from '@/core/api/services/adminFeedbackApi'
import { NotificationManager } from '@/core/notifications/NotificationManager'
import { FEEDBACK_STATUS_LABELS } from '@/features/community/feedback/feedbackApi'

export const FEEDBACK_PAGE_SIZE = 20

/** `loadStats` refreshes the console's feedback statistics, which also feed its unread badges. */
export function useFeedbackDesk(loadStats: () => Promise<void>) {
  let listTicket = 0
  const desk = reactive({
    items: [] as AdminFeedbackItem[],
    page: 1,
    totalPages: 1,
    status: '' as AdminFeedbackStatus | '',
    search: '',
    loading: false,
    detail: null as AdminFeedbackItem | null,
    loadStats, loadList, open, refresh, showDetail, closeDetail, replied, changeStatus, remove,
  })

  async function loadList(page = desk.page): Promise<void> {
    const mine = ++listTicket
    desk.loading = true
    try {
      const body = await adminFeedbackApi.list({ page, limit: FEEDBACK_PAGE_SIZE, status: desk.status, search: desk.search.trim() })
      if (mine !== listTicket) return
      if (!body?.success) throw new Error(body?.message || '加载反馈列表失败')
      desk.items = body.data?.feedbacks ?? []
      desk.page = body.data?.pagination?.current ?? page
      desk.totalPages = Math.max(1, body.data?.pagination?.totalPages ?? 1)
    } catch (error) {
      if (mine === listTicket) console.error('反馈列表加载失败', error)
    } finally {
      if (mine === listTicket) desk.loading = false
    }
  }

  /** What the tab opener loads: the statistics, then the first page. */
  async function open(): Promise<void> {
    await loadStats()
    await loadList(1)
  }

  async function refresh(): Promise<void> {
    await Promise.all([loadList(), loadStats()])
  }

  async function showDetail(id: number): Promise<void> {
    try {
      const body = await adminFeedbackApi.get(id)
      if (!body?.success || !body.data?.feedback) throw new Error(body?.message || '加载反馈详情失败')
      desk.detail = body.data.feedback
      // Opening marks it read on the service.
      void loadStats()
      const row = desk.items.find((f) => f.id === id)
      if (row) row.isRead = true
    } catch (error) {
      console.error('反馈详情加载失败', error)
      NotificationManager.showError('加载反馈详情失败')
    }
  }

  function closeDetail(): void {
    desk.detail = null
  }

  /** The service moves a pending item to processing when an admin replies. */
  function replied(): void {
    if (desk.detail?.status === 'pending') desk.detail.status = 'processing'
    void refresh()
  }

  async function changeStatus(id: number, status: AdminFeedbackStatus): Promise<void> {
    try {
      const body = await adminFeedbackApi.updateStatus(id, status)
      if (!body?.success) throw new Error(body?.message || '更新反馈状态失败')
      if (desk.detail?.id === id) desk.detail.status = status
      void refresh()
      NotificationManager.showSuccess(`状态已更新为：${FEEDBACK_STATUS_LABELS[status]}`)
    } catch (error) {
      NotificationManager.showError(apiErrorText(error, '更新反馈状态失败'))
    }
  }

  async function remove(id: number, confirm: (text: string) => boolean = (t) => window.confirm(t)): Promise<void> {
    if (!confirm('确定要删除这条反馈吗？')) return
    try {
      const body = await adminFeedbackApi.remove(id)
      if (!body?.success) throw new Error(body?.message || '删除反馈失败')
      if (desk.detail?.id === id) desk.detail = null
      await refresh()
    } catch (error) {
      console.error('删除反馈失败', error)
    }
  }

  return desk
}

export type FeedbackDesk = ReturnType<typeof useFeedbackDesk>
