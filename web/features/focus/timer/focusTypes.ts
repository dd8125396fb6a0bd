// The shapes of a focus session: its target, its modes and phases, and what is kept in browser storage.

export type FocusMode = 'free' | 'custom' | 'pomodoro'
export type PomodoroPhase = 'work' | 'short-break' | 'long-break'
export type CompletionReason = 'free-limit' | 'custom' | 'pomodoro-work'

/** The cleanup ticket of a todo that `/todo-focus` created for this session. */
export interface FocusTodoTicket {
  cleanupTicket: string
  accountId: number
  createdAtMs: number
}

/** What a session is about; every field may be missing. */
export interface FocusTarget {
  id?: number | null
  title?: string
  tags?: string[]
  tag?: string | null
  source?: 'quick_record' | 'todo'
  sourceId?: number | string
  estimatedTime?: number | null
  actualTime?: number | null
  homeFocusCapture?: FocusTodoTicket
}

export interface FocusSessionSnapshot {
  /** The account the session belongs to; older snapshots have none. */
  accountId?: number
  todoId: number | null
  todoTitle: string
  currentTodo: FocusTarget | null
  mode: FocusMode
  customMinutes: number
  freeLimitMinutes: number
  phaseStartMs: number
  workAccMs: number
  recordedWorkMs: number
  pomodoroPhase: PomodoroPhase
  workCount: number
  sessionStartMs: number
  /** Set while paused: elapsed time stops counting here. */
  pausedAtMs?: number
}

export const FREE_LIMIT_CHOICES = [30, 60, 180] as const
export const DEFAULT_FREE_LIMIT_MINUTES = 180
export const DEFAULT_CUSTOM_MINUTES = 25
export const POMODORO_WORK_MS = 1_500_000
export const SHORT_BREAK_MS = 300_000
export const LONG_BREAK_MS = 900_000
export const TICK_INTERVAL_MS = 200
export const SNAPSHOT_SAVE_STEP_MS = 5_000
export const MIN_RECORD_MS = 60_000
export const SESSION_KEY = 'bv_focus_session'
