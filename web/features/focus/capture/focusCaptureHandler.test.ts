import { describe, expect, it, vi } from 'vitest'
import { dispatchFocusCapture, focusCaptureHandlerFor, registerFocusCaptureHandler, type FocusCaptureSeat } from './focusCaptureHandler'

describe('the capture slot', () => {
  it('answers false with no handler, and the handler\'s answer with one', () => {
    expect(dispatchFocusCapture({ id: 1 }, 7)).toBe(false)
    const off = registerFocusCaptureHandler((target, account) => target.id === 1 && account === 7)
    expect(dispatchFocusCapture({ id: 1 }, 7)).toBe(true)
    expect(dispatchFocusCapture({ id: 2 }, 7)).toBe(false)
    off()
    expect(dispatchFocusCapture({ id: 1 }, 7)).toBe(false)
  })

  it('leaves a newer handler in place when an older one unregisters', () => {
    const offOld = registerFocusCaptureHandler(() => false)
    const offNew = registerFocusCaptureHandler(() => true)
    offOld()
    expect(dispatchFocusCapture({}, 1)).toBe(true)
    offNew()
  })

  it('answers false when the handler throws', () => {
    const off = registerFocusCaptureHandler(() => {
      throw new Error('boom')
    })
    expect(dispatchFocusCapture({}, 1)).toBe(false)
    off()
  })
})

describe('the dialog\'s capture handler', () => {
  function seat(over: Partial<FocusCaptureSeat> = {}) {
    let running: number | null = null
    const s: FocusCaptureSeat = {
      sceneAccountId: () => 7,
      isRunning: () => running !== null,
      hasPendingRestore: () => false,
      openModal: () => 'ok',
      startFree: vi.fn((target) => {
        running = target.id ?? null
      }),
      runningTodoId: () => running,
      ...over,
    }
    return s
  }

  it('starts a free session on the todo for its own account', () => {
    const s = seat()
    expect(focusCaptureHandlerFor(s)({ id: 4, title: '写周报' }, 7)).toBe(true)
    expect(s.startFree).toHaveBeenCalledWith({ id: 4, title: '写周报' })
  })

  it('compares account ids as numbers', () => {
    expect(focusCaptureHandlerFor(seat({ sceneAccountId: () => '7' as unknown as number }))({ id: 4 }, 7)).toBe(true)
  })

  it.each<[string, Partial<FocusCaptureSeat>, number | null]>([
    ['another account', {}, 8],
    ['no account', {}, null],
    ['a dialog without an account', { sceneAccountId: () => null }, 7],
    ['a running session', { isRunning: () => true }, 7],
    ['a pending restore', { hasPendingRestore: () => true }, 7],
    ['a busy dialog', { openModal: () => 'busy' }, 7],
  ])('refuses %s and starts nothing', (_name, over, account) => {
    const s = seat(over)
    expect(focusCaptureHandlerFor(s)({ id: 4 }, account)).toBe(false)
    expect(s.startFree).not.toHaveBeenCalled()
  })

  it('answers false when the session did not start on that todo', () => {
    const s = seat({ startFree: vi.fn() })
    expect(focusCaptureHandlerFor(s)({ id: 4 }, 7)).toBe(false)
  })
})
