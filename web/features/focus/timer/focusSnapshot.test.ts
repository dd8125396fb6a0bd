import { describe, expect, it } from 'vitest'
import { readSnapshot, reachedFreeLimit, restoredForSave, type StoredSession } from './focusSnapshot'

const NOW = Date.parse('2026-03-01T12:00:00Z')
const HOUR = 3_600_000

function stored(fields: Record<string, unknown>): string {
  return JSON.stringify({
    accountId: 1, todoId: null, todoTitle: '', currentTodo: null, mode: 'free', customMinutes: 25, freeLimitMinutes: 180,
    workAccMs: 0, recordedWorkMs: 0, pomodoroPhase: 'work', workCount: 0, ...fields,
  })
}

function found(text: string): StoredSession {
  const reading = readSnapshot(text, NOW)
  if (reading.kind !== 'found') throw new Error(`not found: ${reading.kind}`)
  return reading
}

describe('reading a stored session', () => {
  it.each([
    ['unreadable JSON', '{"mode":'],
    ['a list', '[1]'],
    ['a missing phase start', stored({})],
    ['a phase start in the future', stored({ phaseStartMs: NOW + 1000, sessionStartMs: NOW })],
  ])('counts %s as unreadable', (_name, text) => {
    expect(readSnapshot(text, NOW).kind).toBe('unreadable')
  })

  it('finds nothing when nothing is stored', () => expect(readSnapshot(null, NOW)).toEqual({ kind: 'none' }))

  it('takes a limit it does not offer as 180 minutes', () => {
    expect(found(stored({ phaseStartMs: NOW - HOUR, freeLimitMinutes: 45 })).session.freeLimitMinutes).toBe(180)
  })

  it('counts a paused session only up to its pause', () => {
    const reading = found(stored({ phaseStartMs: NOW - 5 * HOUR, pausedAtMs: NOW - 5 * HOUR + 20 * 60_000, sessionStartMs: NOW - 5 * HOUR }))
    expect(reading.elapsedMs).toBe(20 * 60_000)
    expect(reachedFreeLimit(reading)).toBe(false)
    expect(restoredForSave(reading).workMs).toBe(20 * 60_000)
  })
})

describe('a stored session to save', () => {
  it.each([
    ['a free session 13 hours old', { mode: 'free', phaseStartMs: NOW - 13 * HOUR }, 180 * 60_000, true],
    ['a custom session 13 hours old', { mode: 'custom', customMinutes: 40, phaseStartMs: NOW - 13 * HOUR }, 40 * 60_000, false],
    ['a pomodoro work phase 3 hours old', { mode: 'pomodoro', phaseStartMs: NOW - 3 * HOUR }, 25 * 60_000, false],
    ['a pomodoro break 3 hours old after recorded work', { mode: 'pomodoro', pomodoroPhase: 'short-break', workAccMs: 1_500_000, recordedWorkMs: 1_500_000, phaseStartMs: NOW - 3 * HOUR }, 0, false],
  ])('%s yields its capped work', (_name, fields, workMs, limitReached) => {
    const reading = found(stored({ sessionStartMs: NOW - 13 * HOUR, ...fields }))
    expect(restoredForSave(reading)).toMatchObject({ workMs, limitReached })
  })
})
