// The tick and phase maths of a focus session, as pure functions over the time they are given.
import {
  LONG_BREAK_MS, POMODORO_WORK_MS, SHORT_BREAK_MS, SNAPSHOT_SAVE_STEP_MS,
  type CompletionReason, type FocusMode, type PomodoroPhase,
} from './focusTypes'

export interface PhaseShape {
  mode: FocusMode
  pomodoroPhase: PomodoroPhase
  freeLimitMinutes: number
  customMinutes: number
}

export function phaseDurationMs(mode: FocusMode, phase: PomodoroPhase): number {
  if (mode !== 'pomodoro') return 0
  return phase === 'work' ? POMODORO_WORK_MS : phase === 'short-break' ? SHORT_BREAK_MS : LONG_BREAK_MS
}

export function targetMsOf(s: PhaseShape): number {
  if (s.mode === 'free') return s.freeLimitMinutes * 60_000
  if (s.mode === 'custom') return s.customMinutes * 60_000
  return phaseDurationMs(s.mode, s.pomodoroPhase)
}

export const isWorkPhase = (mode: FocusMode, phase: PomodoroPhase) => mode !== 'pomodoro' || phase === 'work'

export interface TickResult {
  elapsedMs: number
  /** Work gained in this tick. */
  workGainMs: number
  /** The instant the target was met, when this tick met it. */
  completedAt?: number
  /** The elapsed time crossed a 5-second step: the snapshot is due. */
  saveDue: boolean
}

/** One tick: `previous` elapsed, `delta` since the last tick, completing at the moment the target was met. */
export function tick(previous: number, delta: number, target: number, work: boolean, now: number): TickResult {
  const elapsedMs = Math.min(target, previous + delta)
  const workGainMs = work ? Math.min(delta, Math.max(0, target - previous)) : 0
  if (elapsedMs >= target) {
    return { elapsedMs, workGainMs, completedAt: now - Math.max(0, previous + delta - target), saveDue: false }
  }
  const saveDue = Math.floor(elapsedMs / SNAPSHOT_SAVE_STEP_MS) !== Math.floor(previous / SNAPSHOT_SAVE_STEP_MS)
  return { elapsedMs, workGainMs, saveDue }
}

export type PhaseCompletion =
  | { kind: 'session'; reason: CompletionReason }
  | { kind: 'work'; workMs: number; sessionStart: number; workCount: number; next: PomodoroPhase }
  | { kind: 'break'; sessionStart: number }

/** What completing the current phase at instant `at` leads to. */
export function completePhase(mode: FocusMode, phase: PomodoroPhase, elapsedMs: number, workCount: number, at: number): PhaseCompletion {
  if (mode !== 'pomodoro') return { kind: 'session', reason: mode === 'free' ? 'free-limit' : 'custom' }
  if (phase === 'work') {
    const workMs = Math.min(elapsedMs, POMODORO_WORK_MS)
    const count = workCount + 1
    return { kind: 'work', workMs, sessionStart: at - workMs, workCount: count, next: count % 4 === 0 ? 'long-break' : 'short-break' }
  }
  return { kind: 'break', sessionStart: at }
}

/** Work time in ms as hours with two decimals. */
export const hoursOf = (ms: number) => Math.round((ms / 3_600_000) * 100) / 100
export const minutesOf = (ms: number) => Math.round(ms / 60_000)

/** The focus bar's clock: h:mm:ss from one hour on, else mm:ss, every part two digits. */
export function formatFocusClock(ms: number): string {
  const total = Math.max(0, Math.floor(ms / 1000))
  const two = (n: number) => String(n).padStart(2, '0')
  const [h, m, s] = [Math.floor(total / 3600), Math.floor((total % 3600) / 60), total % 60]
  return h > 0 ? `${two(h)}:${two(m)}:${two(s)}` : `${two(m)}:${two(s)}`
}
