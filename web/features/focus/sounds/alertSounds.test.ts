import { describe, expect, it } from 'vitest'
import { alertSoundOf, alertSounds, synthesizeAlertSound } from './alertSounds'

describe('the alert sound recipes', () => {
  it('lists the six sounds in their order', () => {
    expect(alertSounds.map((s) => `${s.id}:${s.label}`)).toEqual(['crystal:水晶', 'ping:叮咚', 'chime:风铃', 'triangle:三角铃', 'alert:提示音', 'warm:温暖'])
  })

  it('gives the crystal sample at 0.1 s by its formula', () => {
    const rate = 48_000
    const t = 0.1
    const expected = (0.7 * Math.sin(2 * Math.PI * 1047 * t) + 0.3 * Math.sin(2 * Math.PI * 1976 * t)) * Math.exp(-2.2 * t) * 0.65
    expect(synthesizeAlertSound('crystal', rate)[rate * t]).toBeCloseTo(expected, 6)
  })

  it.each([
    ['crystal', 44_100, 66_150],
    ['crystal', 48_000, 72_000],
    ['alert', 44_100, 52_920],
    ['alert', 48_000, 57_600],
    ['chime', 22_050, 33_075],
  ] as const)('makes %s %i Hz into %i samples', (id, rate, count) => {
    expect(synthesizeAlertSound(id, rate)).toHaveLength(count)
  })

  it('moves the alert sound to its second tone, restarted and undecayed, at 0.4 s', () => {
    const alert = alertSoundOf('alert')
    const u = 0.01
    expect(alert.sample(0.4 + u)).toBeCloseTo(Math.sin(2 * Math.PI * 2093 * u) * Math.exp(-5 * u) * 0.7, 9)
    expect(alert.sample(0.4 - u)).toBeCloseTo(Math.sin(2 * Math.PI * 1760 * (0.4 - u)) * Math.exp(-5 * (0.4 - u)) * 0.7, 9)
    // The last segment holds to the end instead of running into a fourth.
    expect(alert.sample(1.19)).toBeCloseTo(Math.sin(2 * Math.PI * 2637 * 0.39) * Math.exp(-5 * 0.39) * 0.7, 9)
  })

  it('adds the chime\'s second strike only from 0.45 s', () => {
    const chime = alertSoundOf('chime')
    const first = (t: number) => Math.sin(2 * Math.PI * 2637 * t) * Math.exp(-3.2 * t) * 0.6
    expect(chime.sample(0.44)).toBeCloseTo(first(0.44), 9)
    expect(chime.sample(0.5)).toBeCloseTo(first(0.5) + Math.sin(2 * Math.PI * 3520 * 0.05) * Math.exp(-3.2 * 0.05) * 0.6, 9)
  })

  it('stays within full scale', () => {
    for (const s of alertSounds) {
      const peak = synthesizeAlertSound(s.id, 8_000).reduce((m, v) => Math.max(m, Math.abs(v)), 0)
      expect(peak, s.id).toBeLessThanOrEqual(1)
    }
  })
})
