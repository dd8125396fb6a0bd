// How a session ends: as a focus record (kept for a retry when the service cannot be reached), as an
// automatic pomodoro record, or abandoned. Each send first checks who is signed in now: another window
// may have switched accounts, and a record is only ever sent as its own account.
import { shallowRef, type Ref, type ShallowRef } from 'vue'
import { httpStatus, serviceMessage } from '@/core/api/apiError'
import { NotificationManager } from '@/core/notifications/NotificationManager'
import { abandonFocusTodo } from './abandonFocusTodo'
import { addWorkedHours } from './addWorkedHours'
import { hoursOf, minutesOf } from './focusClock'
import { appendPending, pendingEntry } from './focusPending'
import { focusRecordBody, type FocusRecordBody } from './focusRecord'
import { requestFocusPendingFlush, reloadDayRecords, sendFocusRecord, signedInAccountNow } from './focusRecordSend'
import { discardedWork, type RestoredForSave, type StoredSession } from './focusSnapshot'
import { MIN_RECORD_MS, type FocusMode, type FocusTarget, type PomodoroPhase } from './focusTypes'

export const TEXTS = {
  breakEnded: '专注已结束，已完成的番茄工作阶段均已自动记录',
  queued: '网络异常，本次专注已暂存本地，恢复后可重试',
  hoursFailed: '专注记录已保存，但待办实际用时更新失败',
  pomodoroHoursFailed: '番茄记录已自动保存，但待办实际用时更新失败',
  pomodoroQueued: '网络异常，本轮番茄记录已暂存本地，恢复后可重试',
  abandonConfirm: '已专注一段时间，确定放弃且不保存吗？',
  todoKept: '专注已放弃；待办已变动、有关联内容或超过清理时限，已安全保留',
  todoUnconfirmed: '专注已放弃；待办清理未确认，已保留待办，请在今天的待办中检查',
  tooShort: '该专注不足 1 分钟，已丢弃',
  atLimitQueued: '专注已到上限，但网络异常；记录已暂存本地，恢复后可重试',
  otherAccountQueued: '账户已切换，本次专注已暂存，回到原账户后会自动补传',
}

export interface FocusSummary {
  /** Set when no record was made. */
  seconds?: number
  minutes?: number
  efficiencyText?: string
  limitReached?: boolean
  target?: FocusTarget | null
  freeLimitMinutes?: number
}

/** The store members the outcomes read and change. */
export interface FocusCore {
  mode: Ref<FocusMode>
  pomodoroPhase: Ref<PomodoroPhase>
  workAccMs: Ref<number>
  recordedWorkMs: Ref<number>
  unrecordedWorkMs: Readonly<Ref<number>>
  sessionStartTime: Ref<Date | null>
  currentTodo: Ref<FocusTarget | null>
  freeLimitMinutes: Ref<number>
  sessionAccountId: Ref<number | null>
  pendingRestore: ShallowRef<StoredSession | null>
  pendingRestoreReachedFreeLimit: Readonly<Ref<boolean>>
  stopTimer(): void
  discardRestored(): void
  takeRestoredForSave(): (RestoredForSave & { accountId: number | null }) | null
}

interface FailureTexts {
  queued: string
  /** Put before the reason of a refusal. */
  prefix: string
  /** Shown when even keeping the record failed; null: the prefix and the reason. */
  keepFailed?: (error: unknown) => string
  /** Keep the record whatever the failure. */
  keepAlways?: boolean
}

const errorMessage = (error: unknown) => (error instanceof Error && error.message) || ''

/** A record the service could not be reached for is kept; a refusal is reported and dropped. */
function keepOrReport(error: unknown, entry: () => boolean, t: FailureTexts): void {
  const status = httpStatus(error)
  if (t.keepAlways || status === undefined || status >= 500) {
    if (entry()) NotificationManager.showError(t.queued)
    else NotificationManager.showError(t.keepFailed?.(error) ?? `${t.prefix}${serviceMessage(error) || errorMessage(error) || '未知错误'}`)
    return
  }
  NotificationManager.showError(`${t.prefix}${serviceMessage(error) || `请求被拒绝（${status}）`}`)
}

export function createFocusOutcomes(core: FocusCore) {
  const saving = shallowRef(false)
  const summary = shallowRef<FocusSummary | null>(null)

  /** Runs one save at a time; false when another one is in progress. */
  async function exclusive(work: () => Promise<void>): Promise<boolean> {
    if (saving.value) return false
    saving.value = true
    try {
      await work()
    } finally {
      saving.value = false
    }
    return true
  }

  const queue = (body: FocusRecordBody, account: number | null, hours: number) => () => appendPending(pendingEntry(body, account, hours))

  /**
   * Sends the record as its account, or keeps it when another account is signed in now; answers
   * whether it was sent.
   */
  async function send(body: FocusRecordBody, account: number | null, hours: number): Promise<boolean> {
    if (account !== null && signedInAccountNow() !== account) {
      appendPending(pendingEntry(body, account, hours))
      NotificationManager.showWarning(TEXTS.otherAccountQueued)
      return false
    }
    await sendFocusRecord(body)
    requestFocusPendingFlush()
    return true
  }

  async function addHoursReporting(target: FocusTarget | null, hours: number, fallback: string): Promise<string> {
    try {
      return await addWorkedHours(target, hours)
    } catch (error) {
      NotificationManager.showError(serviceMessage(error) || fallback)
      return ''
    }
  }

  /** Records `workMs` from `start` for the target and adds its hours; the summary on success. */
  async function recordWork(target: FocusTarget | null, start: Date, end: Date, workMs: number, account: number | null, texts: FailureTexts, extra: FocusSummary) {
    const body = focusRecordBody(target, start, end)
    const hours = hoursOf(workMs)
    try {
      if (!(await send(body, account, hours))) return
    } catch (error) {
      keepOrReport(error, queue(body, account, hours), texts)
      return
    }
    await reloadDayRecords()
    const efficiencyText = await addHoursReporting(target, hours, TEXTS.hoursFailed)
    summary.value = { minutes: minutesOf(workMs), efficiencyText, target, freeLimitMinutes: core.freeLimitMinutes.value, ...extra }
  }

  const finishSession = (reason?: 'free-limit' | 'custom') =>
    exclusive(async () => {
      const pomodoro = core.mode.value === 'pomodoro'
      const work = pomodoro ? core.unrecordedWorkMs.value : core.workAccMs.value
      const start = core.sessionStartTime.value
      if (pomodoro && core.pomodoroPhase.value !== 'work' && work < MIN_RECORD_MS) {
        core.stopTimer()
        NotificationManager.showSuccess(TEXTS.breakEnded)
        return
      }
      if (!start || work < MIN_RECORD_MS) {
        core.stopTimer()
        summary.value = { seconds: Math.max(0, Math.round(work / 1000)) }
        return
      }
      const end = reason ? new Date(start.getTime() + work) : new Date()
      try {
        await recordWork(core.currentTodo.value, start, end, work, core.sessionAccountId.value, { queued: TEXTS.queued, prefix: '保存失败：' }, { limitReached: reason === 'free-limit' })
      } finally {
        core.stopTimer()
      }
    })

  const autoRecordPomodoro = (workMs: number, sessionStart: Date | null, target: FocusTarget | null) =>
    exclusive(async () => {
      if (!sessionStart || workMs < MIN_RECORD_MS) return
      const account = core.sessionAccountId.value
      const body = focusRecordBody(target, sessionStart, new Date(sessionStart.getTime() + workMs))
      const hours = hoursOf(workMs)
      try {
        if (!(await send(body, account, hours))) return
      } catch (error) {
        keepOrReport(error, queue(body, account, hours), { queued: TEXTS.pomodoroQueued, prefix: '番茄自动记录失败：' })
        return
      }
      await reloadDayRecords()
      await addHoursReporting(target, hours, TEXTS.pomodoroHoursFailed)
      NotificationManager.showSuccess(`本轮 ${minutesOf(workMs)} 分钟番茄专注已自动记录`)
    })

  async function cleanUpFocusTodo(target: FocusTarget | null, elapsedMs: number, recordedWorkMs: number, accountId: number | null) {
    try {
      const answer = await abandonFocusTodo(target, elapsedMs, recordedWorkMs, accountId)
      if (!answer.deleted && answer.reason !== 'not-eligible' && answer.reason !== 'already-absent') {
        NotificationManager.showSuccess(TEXTS.todoKept)
      }
    } catch {
      NotificationManager.showError(TEXTS.todoUnconfirmed)
    }
  }

  /** False when the user kept the session. */
  async function abandonSession(accountId: number | null, confirm: (text: string) => boolean = (t) => window.confirm(t)): Promise<boolean> {
    const work = core.mode.value === 'pomodoro' ? core.unrecordedWorkMs.value : core.workAccMs.value
    if (work > MIN_RECORD_MS && !confirm(TEXTS.abandonConfirm)) return false
    const target = core.currentTodo.value
    const elapsed = core.workAccMs.value
    const recorded = core.recordedWorkMs.value
    core.stopTimer()
    await cleanUpFocusTodo(target, elapsed, recorded, accountId)
    return true
  }

  async function discardRestoredSession(accountId: number | null): Promise<void> {
    const restore = core.pendingRestore.value
    if (!restore) return
    const { todo, workMs, recordedWorkMs } = discardedWork(restore)
    core.discardRestored()
    await cleanUpFocusTodo(todo, workMs, recordedWorkMs, accountId)
  }

  const saveRestored = () =>
    exclusive(async () => {
      const restored = core.takeRestoredForSave()
      if (!restored) return
      if (restored.workMs < MIN_RECORD_MS) {
        NotificationManager.showSuccess(TEXTS.tooShort)
        return
      }
      const account = restored.accountId ?? signedInAccountNow()
      const start = restored.sessionStart
      const body = focusRecordBody(restored.todo, start, new Date(start.getTime() + restored.workMs), restored.todo?.tags ?? [])
      try {
        if (!(await send(body, account, 0))) return
      } catch (error) {
        // This path adds no hours, so the kept record adds none either.
        keepOrReport(error, queue(body, account, 0), { queued: TEXTS.queued, prefix: '', keepFailed: (e) => serviceMessage(e) || '保存失败' })
        return
      }
      await reloadDayRecords()
      NotificationManager.showSuccess(`已保存 ${minutesOf(restored.workMs)} 分钟专注记录`)
    })

  const saveRestoredAtLimit = () =>
    exclusive(async () => {
      // Only a session known to be this account's is saved unasked.
      if (!core.pendingRestoreReachedFreeLimit.value || core.pendingRestore.value?.session.accountId === undefined) return
      const restored = core.takeRestoredForSave()
      if (!restored) return
      const start = restored.sessionStart
      const end = new Date(start.getTime() + restored.workMs)
      const atLimit = (error: unknown) => serviceMessage(error) || '专注到时记录保存失败'
      await recordWork(restored.todo, start, end, restored.workMs, restored.accountId, {
        queued: TEXTS.atLimitQueued,
        prefix: '',
        keepFailed: atLimit,
        keepAlways: true,
      }, { limitReached: true, freeLimitMinutes: restored.freeLimitMinutes })
    })

  return {
    saving, summary, finishSession, autoRecordPomodoro, abandonSession, discardRestoredSession, saveRestored, saveRestoredAtLimit, addWorkedHours,
  }
}
