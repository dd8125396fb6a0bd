// The one slot through which the home page's focus capture hands a todo to the focus dialog: the dialog
// registers while it is mounted, so a capture never starts a session no dialog would show.
import type { FocusTarget } from '../timer/focusTypes'

export type FocusCaptureHandler = (target: FocusTarget, accountId: number | null) => boolean

let slot: FocusCaptureHandler | null = null

/** Fills the slot; the returned function empties it only while it still holds this handler. */
export function registerFocusCaptureHandler(handler: FocusCaptureHandler): () => void {
  slot = handler
  return () => {
    if (slot === handler) slot = null
  }
}

/** Whether the dialog started a session on the target; false when no dialog is there or it threw. */
export function dispatchFocusCapture(target: FocusTarget, accountId: number | null): boolean {
  if (!slot) return false
  try {
    return slot(target, accountId) === true
  } catch {
    return false
  }
}

/** What the dialog's handler reads and does. */
export interface FocusCaptureSeat {
  sceneAccountId: () => number | null | undefined
  isRunning: () => boolean
  hasPendingRestore: () => boolean
  openModal: (target: FocusTarget) => 'ok' | 'busy'
  /** Starts a free session on the target as the start button does. */
  startFree: (target: FocusTarget) => void
  runningTodoId: () => number | null
}

const sameAccount = (a: unknown, b: unknown) => {
  if (a === null || a === undefined || b === null || b === undefined) return false
  const [x, y] = [Number(a), Number(b)]
  return Number.isFinite(x) && x === y
}

/** The dialog's handler: refuses another account's capture, a running session, a pending restore or a busy dialog. */
export function focusCaptureHandlerFor(seat: FocusCaptureSeat): FocusCaptureHandler {
  return (target, accountId) => {
    if (!sameAccount(accountId, seat.sceneAccountId())) return false
    if (seat.isRunning() || seat.hasPendingRestore()) return false
    if (seat.openModal(target) !== 'ok') return false
    seat.startFree(target)
    return seat.isRunning() && seat.runningTodoId() === (target.id ?? null)
  }
}
