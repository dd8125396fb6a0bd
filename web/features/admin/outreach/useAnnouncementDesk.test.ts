// @vitest-environment happy-dom
import { AxiosError } from 'axios'
import { afterEach, describe, expect, it, vi } from 'vitest'
import { adminNotificationsApi } from '@/core/api/services/adminNotificationsApi'
import type { Announcement } from '@/core/api/services/notificationsApi'
import { NotificationManager } from '@/core/notifications/NotificationManager'
import { useAnnouncementDesk } from './useAnnouncementDesk'

const notice = (isActive: boolean): Announcement => ({ id: 3, title: '维护', content: '今晚维护', publisherName: '运营', publishedAt: '2026-12-19T08:00:00Z', isActive })

afterEach(() => vi.restoreAllMocks())

describe('the announcement desk', () => {
  it.each([
    ['a success', async () => ({ success: true }), false, '该条通知已屏蔽，用户不可见', null],
    ['a refusal with a message', async () => ({ success: false, message: '通知不存在' }), true, null, '通知不存在'],
    ['a refusal without one', async () => ({ success: false }), true, null, '操作失败'],
    ['a request that got no answer', async () => { throw new AxiosError('Network Error', 'ERR_NETWORK') }, true, null, '操作失败，请重试'],
  ] as const)('hiding one item after %s', async (_name, answer, stillActive, success, failure) => {
    vi.spyOn(adminNotificationsApi, 'update').mockImplementation(answer as never)
    const ok = vi.spyOn(NotificationManager, 'showSuccess').mockReturnValue('' as never)
    const bad = vi.spyOn(NotificationManager, 'showError').mockReturnValue('' as never)
    vi.spyOn(console, 'error').mockImplementation(() => {})
    const item = notice(true)
    await useAnnouncementDesk({ reloaded: () => {} }).toggleItem(item)
    expect(adminNotificationsApi.update).toHaveBeenCalledWith(3, { isActive: false })
    expect(item.isActive).toBe(stillActive)
    if (success) expect(ok).toHaveBeenCalledWith(success)
    if (failure) expect(bad).toHaveBeenCalledWith(failure)
  })

  it('clears the loaded flag and reloads after a save', async () => {
    vi.spyOn(adminNotificationsApi, 'create').mockResolvedValue({ success: true })
    const list = vi.spyOn(adminNotificationsApi, 'getAll').mockResolvedValue({ success: true, data: [notice(true)] })
    vi.spyOn(adminNotificationsApi, 'getBlockStatus').mockResolvedValue({ success: true, data: { blocked: true } })
    const reloaded = vi.fn()
    const desk = useAnnouncementDesk({ reloaded })
    const { id: _id, ...draft } = notice(true)
    expect(await desk.save(null, draft)).toBe(true)
    expect(reloaded).toHaveBeenCalledOnce()
    expect(list).toHaveBeenCalledOnce()
    expect([desk.items.length, desk.blocked]).toEqual([1, true])
  })
})
