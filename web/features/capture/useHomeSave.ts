// Saving the quick input: running-record question, tag learning, local overlap check, the batch
// save and the linked todo. A failure leaves the typed text where it is.
import { ref } from 'vue'
import { loggable } from '@/core/api/apiError'
import { NotificationManager } from '@/core/notifications/NotificationManager'
import { useAuthStore } from '@/core/stores/auth'
import { addTagsToRegistry } from '@/features/todos/tagRegistry'
import { tagsToLearn } from './homeNewTags'
import { isSingleOpenStart, type PreviewRow, type Translate } from './homePreview'
import { findOverlap, recordsFromRows, type LinkedTodo, type SaveRequest } from './homeRecordDrafts'
import { saveFailureText } from './homeSaveFailure'
import { openStartMs } from './openRecord'
import type { StoreRecord } from './recordWire'
import { useTimeRecordStore } from './timeRecord.store'
import { startLinkedTodo } from './todoLink'
import type { useOpenRecord } from './useOpenRecord'

export interface HomeSaveOptions {
  t: Translate
  rows: () => readonly PreviewRow[]
  selectedDate: () => string
  registry: () => readonly string[]
  /** The selected day's records; the overlap check falls back to every held record when it has none. */
  dayRecords: () => readonly StoreRecord[]
  todos: () => readonly LinkedTodo[]
  running: ReturnType<typeof useOpenRecord>
  onSaved: (records: StoreRecord[]) => void
  /** Empties the input once the service has taken what it held. */
  clearInput: () => void
}

export function useHomeSave(o: HomeSaveOptions) {
  const auth = useAuthStore()
  const store = useTimeRecordStore()
  const saving = ref(false)

  async function learnTags(rows: readonly PreviewRow[]): Promise<void> {
    const settings = auth.user?.settings
    const wanted = tagsToLearn(rows, o.registry(), settings?.customTags ?? [])
    if (wanted.length === 0) return
    try {
      const added = await addTagsToRegistry(wanted)
      if (added.length > 0) NotificationManager.showSuccess(o.t('timeRecord.save.learnedTags', { tags: added.join('、') }))
    } catch (e) {
      console.warn('Learning new tags failed:', loggable(e))
    }
  }

  /** False when the running record's question stopped the save. */
  async function settleRunning(valid: readonly PreviewRow[]): Promise<boolean> {
    const open = o.running.record.value
    if (!open) return true
    const earliest = Math.min(...valid.map((row) => row.startTime!.getTime()))
    if (!(earliest > openStartMs(open))) return true
    const choice = await o.running.ask(new Date(earliest), true)
    if (choice === 'cancel') return false
    return choice === 'keep' || (await o.running.finish(new Date(earliest)))
  }

  function startTodo(todo: LinkedTodo | undefined): void {
    if (!todo) return
    startLinkedTodo(todo, o.selectedDate()).catch((e: unknown) => console.error('Starting the linked todo failed:', loggable(e)))
  }

  /** True when something was saved (or a running record started) and the input was emptied. */
  async function save(request: SaveRequest): Promise<boolean> {
    if (saving.value) return false
    saving.value = true
    try {
      const rows = o.rows()
      const valid = rows.filter((row) => row.isValid && row.startTime && row.endTime)
      if (valid.length === 0) {
        const started = isSingleOpenStart(rows) && (await o.running.start(rows[0]!))
        if (started) o.clearInput()
        return started
      }
      if (!(await settleRunning(valid))) return false
      await learnTags(valid)

      const todo = request.linkedTodoId === null ? undefined : o.todos().find((t) => t.id === request.linkedTodoId)
      const drafts = recordsFromRows(valid, request, todo)
      const day = o.dayRecords()
      if (findOverlap(drafts, day.length > 0 ? day : store.records)) {
        NotificationManager.showError(o.t('timeRecord.overlap.message'), o.t('timeRecord.overlap.title'))
        return false
      }

      let saved: StoreRecord[]
      try {
        saved = await store.saveRecords(drafts)
      } catch (e) {
        NotificationManager.show({ type: 'error', message: saveFailureText(e, o.t), duration: 5000 })
        return false
      }
      o.onSaved(saved)
      startTodo(todo)
      const images = request.images.length
      NotificationManager.showSuccess(
        images > 0
          ? o.t('timeRecord.save.successWithImages', { count: saved.length, images })
          : o.t('timeRecord.save.success', { count: saved.length }),
      )
      o.clearInput()
      return true
    } finally {
      saving.value = false
    }
  }

  return { saving, save }
}
