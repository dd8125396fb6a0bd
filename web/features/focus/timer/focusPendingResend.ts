// When the kept focus records are sent again: at start-up and sign-in, when the browser is back online,
// after a focus record was saved, and every 5 minutes while the signed-in account has some.
import { watch } from 'vue'
import { NotificationManager } from '@/core/notifications/NotificationManager'
import { requireSuccess } from '@/core/api/apiError'
import { recordsApi } from '@/core/api/services/recordsApi'
import { addWorkedHours } from './addWorkedHours'
import { hasPendingFor } from './focusPending'
import { browserLock, flushPendingFocusRecords, type PendingSenderDeps } from './focusPendingSender'
import { onFocusPendingFlushRequest, reloadDayRecords, signedInAccountNow } from './focusRecordSend'
import { todoFocusApi } from './todoFocusApi'

export const RESEND_INTERVAL_MS = 5 * 60_000

export const browserSenderDeps = (): PendingSenderDeps => ({
  withLock: browserLock(),
  currentAccountId: signedInAccountNow,
  async postRecord(entry) {
    const { content, startTime, endTime, tags, todoId, importSource } = entry
    requireSuccess(await recordsApi.createRecord({ content, startTime, endTime, tags, importSource, ...(todoId !== null ? { todoId } : {}) }), '保存失败')
  },
  async addHours(todoId, hours) {
    await addWorkedHours(await todoFocusApi.get(todoId), hours)
  },
  reloadDay: reloadDayRecords,
  toast: {
    success: (t) => NotificationManager.showSuccess(t),
    error: (t) => NotificationManager.showError(t),
    warning: (t) => NotificationManager.showWarning(t),
  },
})

/** Starts the resender for this page; `signedInId` is the page's signed-in account. Returns its stop. */
export function startFocusPendingResend(signedInId: () => number | null, deps: () => PendingSenderDeps = browserSenderDeps): () => void {
  let running: Promise<unknown> | null = null
  let again = false

  function flush(): void {
    if (running) {
      again = true
      return
    }
    running = flushPendingFocusRecords(deps())
      .catch(() => 0)
      .finally(() => {
        running = null
        if (again) {
          again = false
          flush()
        }
      })
  }

  const stopWatch = watch(signedInId, (id) => id !== null && flush(), { immediate: true })
  const onOnline = () => flush()
  window.addEventListener('online', onOnline)
  const timer = setInterval(() => {
    const id = signedInAccountNow()
    if (id !== null && hasPendingFor(id)) flush()
  }, RESEND_INTERVAL_MS)
  onFocusPendingFlushRequest(flush)

  return () => {
    stopWatch()
    window.removeEventListener('online', onOnline)
    clearInterval(timer)
    onFocusPendingFlushRequest(null)
  }
}
