// The announcements tab's list and the block switch, with the writes that change them.
import { reactive } from 'vue'
import { apiErrorText } from '@/core/api/apiError'
import { adminNotificationsApi, type AnnouncementDraft } from '@/core/api/services/adminNotificationsApi'
import type { Announcement } from '@/core/api/services/notificationsApi'
import { NotificationManager } from '@/core/notifications/NotificationManager'

type Answer = { success?: boolean; message?: string } | undefined

export function useAnnouncementDesk(options: { reloaded: () => void }) {
  const desk = reactive({
    items: [] as Announcement[],
    blocked: false,
    loading: false,
    load, toggleBlock, toggleItem, save, remove,
  })

  async function load(): Promise<void> {
    desk.loading = true
    try {
      const [list, block] = await Promise.all([adminNotificationsApi.getAll(), adminNotificationsApi.getBlockStatus()])
      if (!list?.success) throw new Error(list?.message || '获取通知列表失败')
      desk.items = Array.isArray(list.data) ? list.data : []
      if (block?.success) desk.blocked = block.data?.blocked === true
    } catch (error) {
      console.error('获取通知列表失败', error)
      NotificationManager.showError('获取通知列表失败')
    } finally {
      desk.loading = false
    }
  }

  async function toggleBlock(): Promise<void> {
    try {
      const body = await adminNotificationsApi.toggleBlock()
      if (!body?.success) throw new Error(body?.message || '操作失败')
      desk.blocked = body.data?.blocked === true
      NotificationManager.showSuccess(desk.blocked ? '通知已屏蔽，前台用户看不到任何通知' : '通知已恢复，前台用户可正常查看')
    } catch (error) {
      NotificationManager.showError(apiErrorText(error, '操作失败'))
    }
  }

  /** Runs a write: the answer's own failure shows its message, a failed request the fixed text. */
  async function write(run: () => Promise<Answer>, fallback: string, failedRequest: string): Promise<boolean> {
    let body: Answer
    try {
      body = await run()
    } catch (error) {
      console.error(failedRequest, error)
      NotificationManager.showError(apiErrorText(error, failedRequest))
      return false
    }
    if (body?.success) return true
    NotificationManager.showError(body?.message || fallback)
    return false
  }

  async function toggleItem(item: Announcement): Promise<void> {
    const isActive = !item.isActive
    if (!(await write(() => adminNotificationsApi.update(item.id, { isActive }), '操作失败', '操作失败，请重试'))) return
    item.isActive = isActive
    NotificationManager.showSuccess(isActive ? '通知已恢复，用户可见' : '该条通知已屏蔽，用户不可见')
  }

  async function save(id: number | null, draft: AnnouncementDraft): Promise<boolean> {
    const saved = await write(() => (id === null ? adminNotificationsApi.create(draft) : adminNotificationsApi.update(id, draft)), '操作失败', '操作失败，请重试')
    if (!saved) return false
    NotificationManager.showSuccess(id === null ? '通知创建成功' : '通知更新成功')
    options.reloaded()
    await load()
    return true
  }

  async function remove(item: Announcement, confirm: (text: string) => boolean = (t) => window.confirm(t)): Promise<void> {
    if (!confirm('确定要删除这条通知吗？此操作不可撤销。')) return
    if (!(await write(() => adminNotificationsApi.delete(item.id), '删除失败', '删除失败，请重试'))) return
    NotificationManager.showSuccess('通知已删除')
    await load()
  }

  return desk
}

export type AnnouncementDesk = ReturnType<typeof useAnnouncementDesk>
