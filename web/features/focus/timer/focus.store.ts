// The one running focus session of this page: its modes and phases, ticking, the snapshot that carries
// it across a reload, and restoring it. A session belongs to the account that started it.
import { defineStore } from 'pinia'
import { computed, ref, shallowRef } from 'vue'
import { localStore } from '@/core/storage/safeStorage'
import { onAccountChange } from '@/core/stores/accountChange'
import { useAuthStore } from '@/core/stores/auth'
import { completePhase, isWorkPhase, phaseDurationMs, targetMsOf, tick, hoursOf } from './focusClock'
import { createFocusOutcomes } from './focusOutcomes'
import { appendPending, pendingEntry } from './focusPending'
import { startFocusPendingResend } from './focusPendingResend'
import { focusRecordBody } from './focusRecord'
import { readSnapshot, reachedFreeLimit, restoredForSave, storedTargetMs, type StoredSession } from './focusSnapshot'
import {
  DEFAULT_CUSTOM_MINUTES, DEFAULT_FREE_LIMIT_MINUTES, MIN_RECORD_MS, SESSION_KEY, TICK_INTERVAL_MS,
  type CompletionReason, type FocusMode, type FocusSessionSnapshot, type FocusTarget, type PomodoroPhase,
} from './focusTypes'

export type { FocusTarget, FocusTodoTicket } from './focusTypes'

export type OpenModalResult = { status: 'ok' } | { status: 'busy'; runningTitle: string | null }

// One store per page, so one interval.
let interval: ReturnType<typeof setInterval> | null = null
let lastTick = 0

function sameTarget(a: FocusTarget, b: FocusTarget): boolean {
  if (a.source === 'quick_record' || b.source === 'quick_record') {
    return a.sourceId !== undefined && a.sourceId === b.sourceId
  }
  if (a.id != null || b.id != null) return (a.id ?? null) === (b.id ?? null)
  return (a.title ?? '').trim() === (b.title ?? '').trim()
}

export const useFocusStore = defineStore('focus', () => {
  const auth = useAuthStore()

  const isRunning = ref(false)
  const isMinimized = ref(false)
  const isModalOpen = ref(false)
  const todoId = ref<number | null>(null)
  const todoTitle = ref('')
  const currentTodo = ref<FocusTarget | null>(null)
  const mode = ref<FocusMode>('free')
  const customMinutes = ref(DEFAULT_CUSTOM_MINUTES)
  const freeLimitMinutes = ref(DEFAULT_FREE_LIMIT_MINUTES)
  const elapsedMs = ref(0)
  const workAccMs = ref(0)
  const recordedWorkMs = ref(0)
  const sessionStartTime = ref<Date | null>(null)
  const pomodoroPhase = ref<PomodoroPhase>('work')
  const workCount = ref(0)
  const justCompleted = ref(false)
  const completionWorkMs = ref(0)
  const completionSessionStart = ref<Date | null>(null)
  const completionReason = ref<CompletionReason | null>(null)
  const pendingRestore = shallowRef<StoredSession | null>(null)
  /** The account the running session belongs to. */
  const sessionAccountId = ref<number | null>(null)

  const elapsedSeconds = computed(() => Math.floor(elapsedMs.value / 1000))
  const workAccSeconds = computed(() => Math.floor(workAccMs.value / 1000))
  const unrecordedWorkMs = computed(() => Math.max(0, workAccMs.value - recordedWorkMs.value))
  const phaseMs = computed(() => phaseDurationMs(mode.value, pomodoroPhase.value))
  const shape = () => ({ mode: mode.value, pomodoroPhase: pomodoroPhase.value, freeLimitMinutes: freeLimitMinutes.value, customMinutes: customMinutes.value })
  const targetMs = computed(() => targetMsOf(shape()))
  const remainingMs = computed(() => Math.max(0, targetMs.value - elapsedMs.value))
  const pendingRestoreReachedFreeLimit = computed(() => pendingRestore.value !== null && reachedFreeLimit(pendingRestore.value))
  // `interval` is not reactive: this mirrors it for views.
  const tickState = ref<'ticking' | 'paused'>('paused')
  const isPaused = computed(() => isRunning.value && tickState.value === 'paused' && !justCompleted.value)

  const signedInId = () => auth.user?.id ?? null

  function setTarget(target: FocusTarget | null): void {
    currentTodo.value = target
    todoId.value = typeof target?.id === 'number' ? target.id : null
    todoTitle.value = target?.title ?? ''
  }

  function snapshot(now: number): FocusSessionSnapshot {
    const work = isWorkPhase(mode.value, pomodoroPhase.value) ? workAccMs.value - elapsedMs.value : workAccMs.value
    return {
      ...(sessionAccountId.value !== null ? { accountId: sessionAccountId.value } : {}),
      todoId: todoId.value, todoTitle: todoTitle.value, currentTodo: currentTodo.value,
      mode: mode.value, customMinutes: customMinutes.value, freeLimitMinutes: freeLimitMinutes.value,
      phaseStartMs: now - elapsedMs.value, workAccMs: Math.max(0, work), recordedWorkMs: recordedWorkMs.value,
      pomodoroPhase: pomodoroPhase.value, workCount: workCount.value,
      sessionStartMs: sessionStartTime.value?.getTime() ?? now,
      ...(interval === null && !justCompleted.value ? { pausedAtMs: now } : {}),
    }
  }

  function saveSnapshot(): void {
    if (!isRunning.value) return
    localStore.setJson(SESSION_KEY, snapshot(Date.now()))
  }

  function stopInterval(): void {
    if (interval !== null) clearInterval(interval)
    interval = null
    tickState.value = 'paused'
  }

  function startTicking(): void {
    stopInterval()
    lastTick = Date.now()
    interval = setInterval(onTick, TICK_INTERVAL_MS)
    tickState.value = 'ticking'
  }

  function onTick(): void {
    const now = Date.now()
    const delta = now - lastTick
    lastTick = now
    const step = tick(elapsedMs.value, delta, targetMs.value, isWorkPhase(mode.value, pomodoroPhase.value), now)
    elapsedMs.value = step.elapsedMs
    workAccMs.value += step.workGainMs
    if (step.completedAt !== undefined) completeAt(step.completedAt)
    else if (step.saveDue) saveSnapshot()
  }

  function completeAt(at: number): void {
    stopInterval()
    const done = completePhase(mode.value, pomodoroPhase.value, elapsedMs.value, workCount.value, at)
    if (done.kind === 'session') {
      completionWorkMs.value = workAccMs.value
      completionSessionStart.value = sessionStartTime.value
      completionReason.value = done.reason
      justCompleted.value = true
      saveSnapshot()
      return
    }
    if (done.kind === 'work') {
      completionWorkMs.value = done.workMs
      completionSessionStart.value = new Date(done.sessionStart)
      completionReason.value = 'pomodoro-work'
      justCompleted.value = true
      recordedWorkMs.value += done.workMs
      workCount.value = done.workCount
      pomodoroPhase.value = done.next
    } else {
      pomodoroPhase.value = 'work'
      sessionStartTime.value = new Date(done.sessionStart)
    }
    elapsedMs.value = 0
    startTicking()
    saveSnapshot()
  }

  function openModal(target?: FocusTarget): OpenModalResult {
    isModalOpen.value = true
    isMinimized.value = false
    if (target && isRunning.value) {
      // Free focus has no target: it matches only a target with nothing to tell it apart.
      if (!sameTarget(target, currentTodo.value ?? {})) return { status: 'busy', runningTitle: todoTitle.value || null }
    } else if (target) setTarget(target)
    return { status: 'ok' }
  }

  /** Another account's stored session goes to that account's pending list before this one replaces it. */
  function keepOtherAccountsSnapshot(account: number | null): void {
    const reading = readSnapshot(localStore.get(SESSION_KEY), Date.now())
    if (reading.kind !== 'found' || reading.session.accountId === undefined || reading.session.accountId === account) return
    const saved = restoredForSave(reading)
    if (saved.workMs < MIN_RECORD_MS) return
    const body = focusRecordBody(saved.todo, saved.sessionStart, new Date(saved.sessionStart.getTime() + saved.workMs))
    appendPending(pendingEntry(body, reading.session.accountId, hoursOf(saved.workMs)))
  }

  function startTimer(target: FocusTarget | null, nextMode: FocusMode, minutes?: number): void {
    stopInterval()
    const account = signedInId()
    keepOtherAccountsSnapshot(account)
    sessionAccountId.value = account
    setTarget(target)
    mode.value = nextMode
    if (minutes) customMinutes.value = minutes
    elapsedMs.value = 0
    workAccMs.value = 0
    recordedWorkMs.value = 0
    workCount.value = 0
    pomodoroPhase.value = 'work'
    justCompleted.value = false
    completionReason.value = null
    sessionStartTime.value = new Date()
    isRunning.value = true
    isMinimized.value = false
    isModalOpen.value = true
    startTicking()
    saveSnapshot()
  }

  function pauseTimer(): void {
    stopInterval()
    saveSnapshot()
  }

  function resumeTimer(): void {
    if (interval !== null || !isRunning.value || justCompleted.value) return
    startTicking()
    saveSnapshot()
  }

  function skipPomodoroPhase(): boolean {
    if (!isRunning.value || mode.value !== 'pomodoro') return false
    completeAt(Date.now())
    return true
  }

  /** Ends the session in this page; `keepSnapshot` leaves the stored copy for its account. */
  function letGo(keepSnapshot: boolean): void {
    stopInterval()
    isRunning.value = false
    isMinimized.value = false
    isModalOpen.value = false
    elapsedMs.value = 0
    workAccMs.value = 0
    recordedWorkMs.value = 0
    justCompleted.value = false
    completionWorkMs.value = 0
    completionSessionStart.value = null
    completionReason.value = null
    sessionStartTime.value = null
    sessionAccountId.value = null
    setTarget(null)
    if (!keepSnapshot) localStore.remove(SESSION_KEY)
  }

  const stopTimer = () => letGo(false)

  function closeModal(): void {
    isModalOpen.value = false
    if (isRunning.value) isMinimized.value = true
  }

  function switchMode(next: FocusMode): void {
    if (!isRunning.value) mode.value = next
  }

  const consumeCompletion = () => (justCompleted.value = false)

  function checkRestore(): void {
    const reading = readSnapshot(localStore.get(SESSION_KEY), Date.now())
    if (reading.kind === 'none') return
    if (reading.kind === 'unreadable') {
      localStore.remove(SESSION_KEY)
      return
    }
    // Another account's session stays stored for it.
    const owner = reading.session.accountId
    if (owner !== undefined && owner !== signedInId()) return
    pendingRestore.value = { session: reading.session, elapsedMs: reading.elapsedMs }
  }

  function resumeRestored(): void {
    const restore = pendingRestore.value
    if (!restore) return
    pendingRestore.value = null
    const s = restore.session
    stopInterval()
    sessionAccountId.value = s.accountId ?? signedInId()
    setTarget(s.currentTodo)
    todoId.value = s.todoId
    todoTitle.value = s.todoTitle
    mode.value = s.mode
    customMinutes.value = s.customMinutes
    freeLimitMinutes.value = s.freeLimitMinutes
    pomodoroPhase.value = s.pomodoroPhase
    workCount.value = s.workCount
    recordedWorkMs.value = s.recordedWorkMs
    sessionStartTime.value = new Date(s.sessionStartMs)
    const target = storedTargetMs(s)
    elapsedMs.value = Math.min(restore.elapsedMs, target)
    workAccMs.value = s.workAccMs + (isWorkPhase(s.mode, s.pomodoroPhase) ? elapsedMs.value : 0)
    justCompleted.value = false
    completionReason.value = null
    isRunning.value = true
    isModalOpen.value = false
    isMinimized.value = true
    if (restore.elapsedMs >= target) {
      completeAt(s.phaseStartMs + target)
      return
    }
    // A paused session resumes from now.
    startTicking()
    saveSnapshot()
  }

  function discardRestored(): void {
    pendingRestore.value = null
    localStore.remove(SESSION_KEY)
  }

  function takeRestoredForSave() {
    const restore = pendingRestore.value
    if (!restore) return null
    discardRestored()
    return { ...restoredForSave(restore), accountId: restore.session.accountId ?? null }
  }

  // The session is the account's: a switch keeps it stored for that account and lets it go here.
  onAccountChange(() => {
    pendingRestore.value = null
    if (!isRunning.value) return
    saveSnapshot()
    letGo(true)
  })

  // The focus feature, not its dialog, sends what was kept, for as long as the page lives.
  if (typeof window !== 'undefined') startFocusPendingResend(signedInId)

  const store = {
    isRunning, isMinimized, isModalOpen, todoId, todoTitle, currentTodo, mode, customMinutes, freeLimitMinutes,
    elapsedMs, workAccMs, recordedWorkMs, sessionStartTime, pomodoroPhase, workCount, justCompleted,
    completionWorkMs, completionSessionStart, completionReason, pendingRestore, sessionAccountId,
    elapsedSeconds, workAccSeconds, unrecordedWorkMs, phaseDurationMs: phaseMs, targetMs, remainingMs,
    pendingRestoreReachedFreeLimit, isPaused,
    openModal, startTimer, pauseTimer, resumeTimer, skipPomodoroPhase, stopTimer, closeModal, switchMode,
    consumeCompletion, checkRestore, resumeRestored, discardRestored, takeRestoredForSave,
  }
  return { ...store, ...createFocusOutcomes(store) }
})
