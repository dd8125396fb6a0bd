// The running record of the signed-in user (the `openRecord` setting): starting, finishing and
// discarding it, and the question its card asks before a save that starts after it.
import '../captureTexts'
import { computed, ref, shallowRef } from 'vue'
import { apiErrorText, loggable } from '@/core/api/apiError'
import { NotificationManager } from '@/core/notifications/NotificationManager'
import { useAuthStore } from '@/core/stores/auth'
import { parseTimeValue } from '@/core/time/offsetRule'
import { getUserTimezone } from '@/core/time/userTimezone'
import type { PreviewRow, Translate } from './homePreview'
import { finishRefusal, finishedRecords, openStartMs, readOpenRecord, type OpenRecord } from './openRecord'
import type { StoreRecord } from '../records/recordWire'
import { useTimeRecordStore } from '../records/timeRecord.store'
import { formatTime } from '../parser/timeParser'

export type CardAnswer = 'cancel' | 'keep' | 'finish'

export interface CardPrompt {
  at: Date
  allowKeep: boolean
}

export interface OpenRecordOptions {
  t: Translate
  registry: () => readonly string[]
  onSaved: (records: StoreRecord[]) => void
}

export function useOpenRecord({ t, registry, onSaved }: OpenRecordOptions) {
  const auth = useAuthStore()
  const store = useTimeRecordStore()
  const record = computed(() => readOpenRecord(auth.user?.settings?.openRecord))
  const busy = ref(false)
  const prompt = shallowRef<CardPrompt | null>(null)
  let answer: ((choice: CardAnswer) => void) | null = null

  /** Asks in the card whether to end the running record at `at`. */
  function ask(at: Date, allowKeep: boolean): Promise<CardAnswer> {
    answer?.('cancel')
    prompt.value = { at, allowKeep }
    return new Promise((resolve) => {
      answer = (choice) => {
        answer = null
        prompt.value = null
        resolve(choice)
      }
    })
  }

  function respond(choice: CardAnswer): void {
    answer?.(choice)
  }

  /** Replaces the running record held here, unless another window changed it meanwhile. */
  async function writeSetting(openRecord: OpenRecord | null): Promise<void> {
    const held = record.value
    let changed = false
    const saved = await auth.updateSettings((current) => {
      const stored = readOpenRecord(current.openRecord)
      changed = stored?.startTime !== held?.startTime || stored?.content !== held?.content
      return changed ? null : { openRecord }
    })
    // No session to write to, or a start that would overwrite another window's running record:
    // the caller shows its own failure text. A finish or discard of a record gone elsewhere is done.
    if (!saved || (changed && openRecord)) throw new Error('')
  }

  // The running record whose records are stored but whose setting could not be cleared: finishing it
  // again only clears the setting, so its records are never saved twice.
  let storedFor: string | null = null
  const identity = (open: OpenRecord) => `${open.startTime}\n${open.content}`

  async function clearStored(): Promise<boolean> {
    busy.value = true
    try {
      await writeSetting(null)
      storedFor = null
      NotificationManager.showSuccess(t('timeRecord.open.cleared'))
      return true
    } catch (e) {
      console.error('Error clearing the running record:', loggable(e))
      NotificationManager.showError(t('timeRecord.open.savedNotCleared'))
      return false
    } finally {
      busy.value = false
    }
  }

  async function finish(end: Date = new Date()): Promise<boolean> {
    const open = record.value
    if (!open || busy.value) return false
    if (storedFor === identity(open)) return clearStored()
    const refusal = finishRefusal(open, end)
    if (refusal) {
      NotificationManager.showError(t(refusal))
      return false
    }
    busy.value = true
    try {
      const zone = getUserTimezone()
      try {
        const newRecords = finishedRecords(open, end, registry(), zone)
        if (newRecords.length === 0) throw new Error(t('timeRecord.open.noRecord'))
        onSaved(await store.saveRecords(newRecords))
      } catch (e) {
        console.error('Error finishing the running record:', loggable(e))
        NotificationManager.showError(apiErrorText(e, t('timeRecord.open.finishFailed')))
        return false
      }
      try {
        await writeSetting(null)
      } catch (e) {
        storedFor = identity(open)
        console.error('Error clearing the finished running record:', loggable(e))
        NotificationManager.showError(t('timeRecord.open.savedNotCleared'))
        return false
      }
      const start = formatTime(new Date(openStartMs(open)), zone)
      NotificationManager.showSuccess(t('timeRecord.open.finished', { content: open.content, start, end: formatTime(end, zone) }))
      return true
    } finally {
      busy.value = false
    }
  }

  /** Starts a running record from a lone start time; another one running must be finished first. */
  async function start(row: PreviewRow): Promise<boolean> {
    if (!row.startTime || busy.value) return false
    const running = record.value
    if (running) {
      const end = row.startTime.getTime() > parseTimeValue(running.startTime) ? row.startTime : new Date()
      if ((await ask(end, false)) !== 'finish' || !(await finish(end))) return false
    }
    busy.value = true
    try {
      const startTime = row.startTime.toISOString()
      await writeSetting({ content: row.content, startTime, createdAt: new Date().toISOString() })
      const time = formatTime(row.startTime, getUserTimezone())
      NotificationManager.showSuccess(t('timeRecord.open.started', { content: row.content, time }))
      return true
    } catch (e) {
      console.error('Error starting a running record:', loggable(e))
      NotificationManager.showError(t('timeRecord.open.startFailed'))
      return false
    } finally {
      busy.value = false
    }
  }

  async function discard(): Promise<void> {
    if (!record.value || busy.value) return
    busy.value = true
    try {
      await writeSetting(null)
    } catch (e) {
      console.error('Error discarding the running record:', loggable(e))
      NotificationManager.showError(t('timeRecord.open.discardFailed'))
    } finally {
      busy.value = false
    }
  }

  return { record, busy, prompt, ask, respond, finish, start, discard }
}
