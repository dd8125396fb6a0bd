import { describe, expect, it } from 'vitest'
import { completePhase, formatFocusClock, hoursOf, tick } from './focusClock'

describe('a tick', () => {
  it.each([
    ['counts up below the target', 1000, 200, 5000, true, { elapsedMs: 1200, workGainMs: 200, saveDue: false }],
    ['asks for a snapshot when crossing 5 s', 4900, 200, 60_000, true, { elapsedMs: 5100, workGainMs: 200, saveDue: true }],
    ['gains no work in a break', 1000, 200, 5000, false, { elapsedMs: 1200, workGainMs: 0, saveDue: false }],
  ])('%s', (_name, previous, delta, target, work, expected) => {
    expect(tick(previous, delta, target, work, 10_000)).toEqual(expected)
  })

  it('completes at the moment the target was met, not at the late tick', () => {
    // The page slept: the tick comes 10 s after the target was met.
    expect(tick(1_799_000, 11_000, 1_800_000, true, 50_000)).toEqual({
      elapsedMs: 1_800_000, workGainMs: 1000, completedAt: 40_000, saveDue: false,
    })
  })
})

describe('phase completion', () => {
  it.each([
    ['free', 'work', { kind: 'session', reason: 'free-limit' }],
    ['custom', 'work', { kind: 'session', reason: 'custom' }],
    ['pomodoro', 'short-break', { kind: 'break', sessionStart: 9_000_000 }],
  ] as const)('%s in %s', (mode, phase, expected) => {
    expect(completePhase(mode, phase, 1_500_000, 0, 9_000_000)).toEqual(expected)
  })

  it.each([
    [0, 'short-break'],
    [1, 'short-break'],
    [2, 'short-break'],
    [3, 'long-break'],
    [7, 'long-break'],
  ] as const)('after %i finished work phases the next break is %s', (count, next) => {
    expect(completePhase('pomodoro', 'work', 1_500_000, count, 9_000_000)).toEqual({
      kind: 'work', workMs: 1_500_000, sessionStart: 7_500_000, workCount: count + 1, next,
    })
  })
})

describe('figures shown', () => {
  it.each([
    [0, '00:00'],
    [59_999, '00:59'],
    [3_599_000, '59:59'],
    [3_600_000, '01:00:00'],
    [10_800_000, '03:00:00'],
  ])('%i ms reads %s', (ms, text) => expect(formatFocusClock(ms)).toBe(text))

  it.each([
    [60_000, 0.02],
    [900_000, 0.25],
    [10_800_000, 3],
  ])('%i ms are %f hours', (ms, hours) => expect(hoursOf(ms)).toBe(hours))
})
