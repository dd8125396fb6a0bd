import { describe, expect, it } from 'vitest'
import { isDefaultSummaryPrefs, normalizeAiSummaryPrefs, normalizeSummaryPrefs } from './summaryPrefs'

const DEFAULTS = { tone: 'default', length: 'default', person: 'default', custom: '' }

describe('normalizeSummaryPrefs', () => {
  it.each([
    ['warm, "brief" and 400 characters', { tone: 'warm', length: 'brief', custom: '字'.repeat(400) }, { ...DEFAULTS, tone: 'warm', custom: '字'.repeat(300) }],
    ['nothing', undefined, DEFAULTS],
    ['a custom text that is a number', { custom: 7, person: 'second' }, { ...DEFAULTS, person: 'second' }],
    ['an inherited key as a value', { tone: 'toString', length: '__proto__' }, DEFAULTS],
  ])('reads %s', (_name, raw, expected) => {
    expect(normalizeSummaryPrefs(raw)).toEqual(expected)
  })

  it('normalises both kinds and tells a default from a custom one', () => {
    const prefs = normalizeAiSummaryPrefs({ weekly: { custom: '  ' } })
    expect(prefs.daily).toEqual(DEFAULTS)
    expect(isDefaultSummaryPrefs(prefs.weekly)).toBe(true)
    expect(isDefaultSummaryPrefs({ ...prefs.weekly, custom: '少写流水账' })).toBe(false)
  })
})
