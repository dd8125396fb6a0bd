// The owner's save of the record editor, shared by the home page and the timeline. After every write
// the year caches of the record's old and new day are reloaded, so a change or a deletion in another
// year than the current one shows at once.
import { apiErrorText, httpStatus, loggable, serviceMessage } from '@/core/api/apiError'
import { NotificationManager } from '@/core/notifications/NotificationManager'
import { customTagsOf } from '@/core/session/userSettings'
import { useAuthStore } from '@/core/stores/auth'
import { getUserTimezone } from '@/core/time/userTimezone'
import { startLinkedTodo } from '@/features/capture/home/todoLink'
import type { LinkedTodo } from '@/features/capture/home/homeNewRecords'
import { startDate } from '@/features/capture/records/recordOrder'
import type { StoreRecord } from '@/features/capture/records/recordWire'
import { useTimeRecordStore } from '@/features/capture/records/timeRecord.store'
import { addTagsToRegistry } from '@/features/todos/tagRegistry'
import { buildRecordUpdate, type SaveEvent } from './recordEditForm'

export type SaveOwner = 'timeline' | 'home'

export interface RecordSaveOptions {
  owner: SaveOwner
  todos: () => readonly LinkedTodo[]
  /** The link changed: the owner reloads its todos. */
  onLinkChanged?: () => void
  /** After a save or delete, with the days touched. */
  onWritten?: (dates: string[]) => void
}

export const OVERLAP_TEXT = '该时间段与已有记录重叠，请调整时间'
export const SAVE_FAILED_TEXT = '保存失败，请重试'

export function saveFailureText(owner: SaveOwner, e: unknown): string {
  if (owner === 'home') return SAVE_FAILED_TEXT
  if (httpStatus(e) === 409) return serviceMessage(e) || OVERLAP_TEXT
  return apiErrorText(e, SAVE_FAILED_TEXT)
}

export function useRecordSave(o: RecordSaveOptions) {
  const store = useTimeRecordStore()
  const auth = useAuthStore()

  /** Reloads the cached years of the dates; the years not cached are left for their next load. */
  async function reloadYearsOf(dates: readonly string[]): Promise<void> {
    const years = [...new Set(dates.filter(Boolean).map((d) => Number(d.slice(0, 4))))]
    await Promise.all(years.map((y) => store.fetchRecordsByDateRange(`${y}-01-01`, `${y}-12-31`, y)))
  }

  async function afterWrite(dates: string[]): Promise<void> {
    await reloadYearsOf(dates)
    o.onWritten?.(dates)
  }

  /** True when saved; on false the editor stays open. */
  async function save(record: StoreRecord, event: SaveEvent): Promise<boolean> {
    const zone = getUserTimezone()
    let update
    try {
      update = buildRecordUpdate(record, event, customTagsOf(auth.user?.settings), zone)
    } catch (e) {
      NotificationManager.showError(e instanceof Error ? e.message : '日期格式无效')
      return false
    }
    try {
      await store.updateRecord(record.id, update.changes)
    } catch (e) {
      NotificationManager.showError(saveFailureText(o.owner, e))
      return false
    }
    let learned: string[] = []
    if (update.newTags.length) {
      try {
        learned = await addTagsToRegistry(update.newTags)
        if (learned.length) NotificationManager.showSuccess(`自动学习新标签: ${learned.join(', ')}`)
      } catch (e) {
        console.error('Error learning tags:', loggable(e))
      }
    }
    const newStart = update.changes.start_time ?? record.start_time
    const day = startDate({ start_time: newStart }, zone)
    const todo = event.form.todo_id ? o.todos().find((t) => t.id === event.form.todo_id) : undefined
    if (todo) {
      try {
        await startLinkedTodo(todo, day)
      } catch (e) {
        console.error('Error starting linked todo:', loggable(e))
      }
    }
    NotificationManager.showSuccess(learned.length ? `记录更新成功，并学习了 ${learned.length} 个新标签！` : '记录更新成功！')
    if ((record.todo_id ?? null) !== event.form.todo_id) o.onLinkChanged?.()
    await afterWrite([startDate(record, zone), day])
    return true
  }

  async function remove(record: StoreRecord, withContent: boolean): Promise<boolean> {
    if (!record.id) {
      NotificationManager.showError('记录ID不存在，无法删除')
      return false
    }
    const question = withContent
      ? `确定要删除这条记录吗？\n\n${record.content}\n\n此操作无法撤销。`
      : '确定要删除这条记录吗？\n\n此操作无法撤销。'
    if (!window.confirm(question)) return false
    try {
      await store.deleteRecord(record.id)
    } catch {
      NotificationManager.showError('删除失败，请重试')
      return false
    }
    NotificationManager.showSuccess('记录已删除')
    await afterWrite([startDate(record, getUserTimezone())])
    return true
  }

  return { save, remove, reloadYearsOf }
}
