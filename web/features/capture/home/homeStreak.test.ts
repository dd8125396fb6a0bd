import { describe, expect, it } from 'vitest'
import { shownStreak } from './homeStreak'

const TODAY = '2026-03-10'

describe('the home page streak', () => {
  it.each([
    ['the service says 5, whatever the records', 5, ['2026-03-10'], 5],
    ['no answer: today and the two days before', undefined, ['2026-03-10', '2026-03-09', '2026-03-08'], 3],
    ['no answer: nothing today yet, the two days before', undefined, ['2026-03-09', '2026-03-08'], 2],
    ['no answer: a gap ends the run', undefined, ['2026-03-10', '2026-03-08'], 1],
    ['no answer and no records', null, [], 0],
  ])('%s', (_name, served, days, streak) => {
    expect(shownStreak(served, new Set(days), TODAY)).toBe(streak)
  })
})
