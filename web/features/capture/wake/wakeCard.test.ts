import { describe, expect, it } from 'vitest'
import { WAKE_BACKGROUNDS, backgroundSource, cardDate, cardFileName, otherBackground } from './wakeCard'

describe('wake card', () => {
  it('names the file after the day and writes the long date with a short weekday', () => {
    expect(cardFileName('2026-03-10')).toBe('Velquora-checkin-2026-03-10.png')
    expect(cardDate('2026-03-10')).toBe('2026年3月10日 周二')
    expect(cardDate('2026-03-10', 'en')).toBe('Tue, Mar 10, 2026')
  })

  it('always picks another background', () => {
    for (let current = 0; current < WAKE_BACKGROUNDS.length; current++) {
      for (const r of [0, 0.5, 0.999]) expect(otherBackground(current, () => r)).not.toBe(current)
    }
    expect(backgroundSource(8)).toBe('/images/wake/coast-morning.svg')
  })
})
