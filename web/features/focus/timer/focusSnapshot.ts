// Reading a stored session back: what is kept under `bv_focus_session`, checked field by field, and
// the elapsed time and work it stands for.
import { isWorkPhase, targetMsOf } from './focusClock'
import {
  DEFAULT_CUSTOM_MINUTES, DEFAULT_FREE_LIMIT_MINUTES, FREE_LIMIT_CHOICES,
  type FocusSessionSnapshot, type FocusTarget,
} from './focusTypes'

export interface StoredSession {
  session: FocusSessionSnapshot
  elapsedMs: number
}

export type SnapshotReading = { kind: 'none' } | { kind: 'unreadable' } | ({ kind: 'found' } & StoredSession)

const isObject = (v: unknown): v is Record<string, unknown> => typeof v === 'object' && v !== null && !Array.isArray(v)
const finite = (v: unknown): v is number => typeof v === 'number' && Number.isFinite(v)
const numberOr = (v: unknown, fallback: number) => (finite(v) ? v : fallback)

function parse(text: string): unknown {
  try {
    return JSON.parse(text)
  } catch {
    return undefined
  }
}

/** The stored text (null when absent) read at `now`. */
export function readSnapshot(text: string | null, now: number): SnapshotReading {
  if (text === null) return { kind: 'none' }
  const stored = parse(text)
  if (!isObject(stored) || !finite(stored.phaseStartMs)) return { kind: 'unreadable' }
  const limit = FREE_LIMIT_CHOICES.includes(stored.freeLimitMinutes as 30) ? (stored.freeLimitMinutes as number) : DEFAULT_FREE_LIMIT_MINUTES
  const mode = stored.mode === 'custom' || stored.mode === 'pomodoro' ? stored.mode : 'free'
  const phase = stored.pomodoroPhase === 'short-break' || stored.pomodoroPhase === 'long-break' ? stored.pomodoroPhase : 'work'
  const pausedAtMs = finite(stored.pausedAtMs) ? stored.pausedAtMs : undefined
  const session: FocusSessionSnapshot = {
    accountId: finite(stored.accountId) ? stored.accountId : undefined,
    todoId: finite(stored.todoId) ? stored.todoId : null,
    todoTitle: typeof stored.todoTitle === 'string' ? stored.todoTitle : '',
    currentTodo: isObject(stored.currentTodo) ? (stored.currentTodo as FocusTarget) : null,
    mode,
    customMinutes: finite(stored.customMinutes) && stored.customMinutes > 0 ? stored.customMinutes : DEFAULT_CUSTOM_MINUTES,
    freeLimitMinutes: limit,
    phaseStartMs: stored.phaseStartMs,
    workAccMs: Math.max(0, numberOr(stored.workAccMs, 0)),
    recordedWorkMs: Math.max(0, numberOr(stored.recordedWorkMs, 0)),
    pomodoroPhase: phase,
    workCount: Math.max(0, Math.floor(numberOr(stored.workCount, 0))),
    sessionStartMs: numberOr(stored.sessionStartMs, now),
    pausedAtMs,
  }
  // A paused session counts its time only up to the pause.
  const elapsedMs = (pausedAtMs ?? now) - stored.phaseStartMs
  if (elapsedMs < 0) return { kind: 'unreadable' }
  return { kind: 'found', session, elapsedMs }
}

export const storedTargetMs = (s: FocusSessionSnapshot) => targetMsOf(s)

export const reachedFreeLimit = ({ session, elapsedMs }: StoredSession) =>
  session.mode === 'free' && elapsedMs >= session.freeLimitMinutes * 60_000

export interface RestoredForSave {
  todo: FocusTarget | null
  workMs: number
  sessionStart: Date
  freeLimitMinutes: number
  limitReached: boolean
}

/** The stored session as a record to save: the elapsed time capped at its phase's length. */
export function restoredForSave({ session, elapsedMs }: StoredSession): RestoredForSave {
  const capped = Math.min(elapsedMs, storedTargetMs(session))
  const work = session.workAccMs + (isWorkPhase(session.mode, session.pomodoroPhase) ? capped : 0)
  return {
    todo: session.currentTodo,
    workMs: Math.max(0, work - session.recordedWorkMs),
    sessionStart: new Date(session.sessionStartMs),
    freeLimitMinutes: session.freeLimitMinutes,
    limitReached: reachedFreeLimit({ session, elapsedMs }),
  }
}

/** The stored work plus the uncapped elapsed time of a work phase: what a discard reports. */
export function discardedWork({ session, elapsedMs }: StoredSession): { todo: FocusTarget | null; workMs: number; recordedWorkMs: number } {
  const work = session.workAccMs + (isWorkPhase(session.mode, session.pomodoroPhase) ? elapsedMs : 0)
  return { todo: session.currentTodo, workMs: work, recordedWorkMs: session.recordedWorkMs }
}
