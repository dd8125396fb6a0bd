// Saving the quick input: running-record question, tag learning, local overlap check, the batch
// save and the linked todo. Only the record texts the service took leave the input; a failure leaves
// the typed text where it is, and after a save that got no answer the records that did land are
// recognised, so a retry never stores them twice.
import '../captureTexts'
import { ref } from 'vue'
import { httpStatus, loggable } from '@/core/api/apiError'
import { NotificationManager } from '@/core/notifications/NotificationManager'
import { customTagsOf } from '@/core/session/userSettings'
import { useAuthStore } from '@/core/stores/auth'
import { addTagsToRegistry } from '@/features/todos/tagRegistry'
import { tagsToLearn } from './homeNewTags'
import { isSingleOpenStart, type PreviewRow, type Translate } from './homePreview'
import { findOverlap, isStoredAs, recordsFromRows, type LinkedTodo, type SaveRequest } from './homeNewRecords'
import { mayHaveBeenStored, saveFailureText } from './homeSaveFailure'
import { recordTextsStored } from './inputAfterSave'
import { openStartMs } from './openRecord'
import type { NewStoreRecord, StoreRecord } from '../records/recordWire'
import { useTimeRecordStore } from '../records/timeRecord.store'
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
  /** Empties the input: a running record was started from it. */
  clearInput: () => void
  /** Takes the stored record texts out of the input, keeping whatever else it holds by now. */
  removeStored: (recordTexts: ReadonlySet<string>) => void
  /** Brings the page's "today" to the clock before the rows are read, so a save follows midnight. */
  followClock?: () => void
}

export function useHomeSave(o: HomeSaveOptions) {
  const auth = useAuthStore()
  const store = useTimeRecordStore()
  const saving = ref(false)

  async function learnTags(rows: readonly PreviewRow[]): Promise<void> {
    const wanted = tagsToLearn(rows, o.registry(), customTagsOf(auth.user?.settings))
    if (wanted.length === 0) return
    try {
      // Added to the list as stored now: another window may have learned tags meanwhile.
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

  function showFailure(e: unknown): void {
    NotificationManager.show({ type: 'error', message: saveFailureText(e, o.t), duration: 5000 })
  }

  /** The records of the new records' span as the service holds them now; none when it still cannot be asked. */
  async function storedNow(newRecords: readonly NewStoreRecord[]): Promise<StoreRecord[]> {
    const starts = newRecords.map((d) => d.start_time).sort()
    try {
      return await store.loadRecordsInRange(starts[0]!, starts[starts.length - 1]!)
    } catch (e) {
      console.warn('Reloading after an unanswered save failed:', loggable(e))
      return []
    }
  }

  /** After a save that got no answer (or met itself): what landed leaves the input with a notice, the rest stays for a retry. */
  async function settleUnanswered(rows: readonly PreviewRow[], valid: readonly PreviewRow[], newRecords: NewStoreRecord[], e: unknown) {
    const found = await storedNow(newRecords)
    o.onSaved(found)
    const stored = valid.filter((_, i) => found.some((r) => isStoredAs(newRecords[i]!, r)))
    if (stored.length < valid.length) showFailure(e)
    if (stored.length === 0) return
    o.removeStored(recordTextsStored(rows, stored))
    NotificationManager.show({ type: 'info', message: o.t('timeRecord.save.alreadyStored', { count: stored.length }), duration: 5000 })
  }

  /** True when something was saved (or a running record started) and left the input. */
  async function save(request: SaveRequest): Promise<boolean> {
    if (saving.value) return false
    saving.value = true
    try {
      o.followClock?.()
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
      const newRecords = recordsFromRows(valid, request, todo)
      const day = o.dayRecords()
      if (findOverlap(newRecords, day.length > 0 ? day : store.records)) {
        NotificationManager.showError(o.t('timeRecord.overlap.message'), o.t('timeRecord.overlap.title'))
        return false
      }

      let saved: StoreRecord[]
      try {
        saved = await store.saveRecords(newRecords)
      } catch (e) {
        // A 409 may be our own batch: a connection that dropped after storing it can be retried by the browser.
        if (mayHaveBeenStored(e) || httpStatus(e) === 409) await settleUnanswered(rows, valid, newRecords, e)
        else showFailure(e)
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
      o.removeStored(recordTextsStored(rows, valid))
      const kept = rows.length - valid.length
      if (kept > 0) NotificationManager.show({ type: 'warning', message: o.t('timeRecord.save.keptUnsaved', { count: kept }) })
      return true
    } finally {
      saving.value = false
    }
  }

  return { saving, save }
}
