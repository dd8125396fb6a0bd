// @vitest-environment happy-dom
import { AxiosError, AxiosHeaders } from 'axios'
import { afterEach, describe, expect, it, vi } from 'vitest'
import { adminFeedbackApi, type AdminFeedbackItem } from '@/core/api/services/adminFeedbackApi'
import { NotificationManager } from '@/core/notifications/NotificationManager'
import { useFeedbackDesk } from './useFeedbackDesk'

const item = (status: AdminFeedbackItem['status']): AdminFeedbackItem => ({ id: 7, content: '导出的文件打不开，请帮忙看看', status, createdAt: '2026-12-19T08:00:00Z' })

function desk(status: AdminFeedbackItem['status']) {
  vi.spyOn(adminFeedbackApi, 'get').mockResolvedValue({ success: true, data: { feedback: item(status) } })
  const list = vi.spyOn(adminFeedbackApi, 'list').mockResolvedValue({ success: true, data: { feedbacks: [], pagination: { current: 1, pageSize: 20, total: 0, totalPages: 1 } } })
  const stats = vi.fn(async () => {})
  return { d: useFeedbackDesk(stats), list, stats }
}

afterEach(() => vi.restoreAllMocks())

describe('the feedback desk', () => {
  it.each([
    ['pending', 'processing'],
    ['resolved', 'resolved'],
  ] as const)('shows a %s item as %s after a reply, reloading the list and the figures but not the item', async (before, after) => {
    const { d, list, stats } = desk(before)
    await d.showDetail(7)
    d.replied()
    expect(d.detail?.status).toBe(after)
    await vi.waitFor(() => expect(list).toHaveBeenCalledTimes(1))
    expect(stats).toHaveBeenCalledTimes(2)
    expect(adminFeedbackApi.get).toHaveBeenCalledTimes(1)
  })

  it('keeps the shown status and toasts the service\'s reason when a change is refused', async () => {
    const { d } = desk('pending')
    await d.showDetail(7)
    const refused = new AxiosError('403', 'ERR_BAD_REQUEST', undefined, undefined, {
      status: 403, statusText: 'Forbidden', headers: {}, config: { headers: new AxiosHeaders() }, data: { success: false, message: '只读管理员不能修改数据' },
    })
    vi.spyOn(adminFeedbackApi, 'updateStatus').mockRejectedValue(refused)
    const shown = vi.spyOn(NotificationManager, 'showError')
    await d.changeStatus(7, 'resolved')
    expect(d.detail?.status).toBe('pending')
    expect(shown).toHaveBeenCalledWith('只读管理员不能修改数据')
  })

  it('deletes nothing when the confirmation is cancelled', async () => {
    const { d } = desk('pending')
    const removed = vi.spyOn(adminFeedbackApi, 'remove')
    await d.remove(7, () => false)
    expect(removed).not.toHaveBeenCalled()
  })
})
