import { describe, expect, it } from 'vitest'
import { beijingDate, msUntilNextBeijingDay } from './beijingDay'

describe('Beijing day', () => {
  it.each([
    ['before midnight in Beijing', '2026-03-08T15:59:30Z', '2026-03-08', 31_000],
    ['just after', '2026-03-08T16:00:00.500Z', '2026-03-09', 86_400_500],
    ['noon', '2026-03-08T04:00:00Z', '2026-03-08', 12 * 3_600_000 + 1000],
  ])('%s', (_name, at, date, wait) => {
    expect(beijingDate(Date.parse(at))).toBe(date)
    expect(msUntilNextBeijingDay(Date.parse(at))).toBe(wait)
  })
})
