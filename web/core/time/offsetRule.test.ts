import { describe, expect, it } from 'vitest'
import { applyOffsetRule, parseTimeValue } from './offsetRule'

describe('the +08:00 rule', () => {
  it.each([
    ['2026-10-19 09:30', '2026-10-19T09:30+08:00'],
    ['2026-10-19T09:30:00', '2026-10-19T09:30:00+08:00'],
    ['2026-10-19T01:30:00Z', '2026-10-19T01:30:00Z'],
    ['2026-10-19T01:30:00z', '2026-10-19T01:30:00z'],
    ['2026-10-19T09:30:00+0530', '2026-10-19T09:30:00+0530'],
    ['2026-10-19T09:30:00-05:00', '2026-10-19T09:30:00-05:00'],
  ])('%s reads as %s', (text, ruled) => {
    expect(applyOffsetRule(text)).toBe(ruled)
  })

  it.each([
    ['an offset-less time', '2026-10-19 09:30', '2026-10-19T01:30:00.000Z'],
    ['an offset-less date is its midnight on that clock', '2026-10-19', '2026-10-18T16:00:00.000Z'],
    ['fractions of a second', '2026-10-19T01:30:00.1234Z', '2026-10-19T01:30:00.123Z'],
  ])('parses %s', (_name, text, iso) => {
    expect(new Date(parseTimeValue(text)).toISOString()).toBe(iso)
  })

  it.each(['2026-02-30T10:00:00Z', '2026-10-19T25:00:00Z', '2026-10-19T10:00:00+2500', '10:00', '', 'soon'])(
    'refuses %j',
    (text) => {
      expect(parseTimeValue(text)).toBeNaN()
    },
  )
})
