import { describe, expect, it } from 'vitest'
import { ENTRY_REFUSED_TEXT, entryRefusal, leadingRange, nowSpan, popoverPlacement, rangePrefix, restoresOnDismiss, withRange } from './canvasEntry'

describe('the range in the input', () => {
  it('writes a span with 24:00 as 00:00 and replaces a leading range', () => {
    expect(rangePrefix({ start: 840, end: 945 })).toBe('14:00-15:45 ')
    expect(rangePrefix({ start: 1425, end: 1440 })).toBe('23:45-00:00 ')
    expect(withRange('9:00-10:00 读书 #学习', '14:00', '15:45')).toBe('14:00-15:45 读书 #学习')
    expect(withRange('  读书', '14:00', '15:45')).toBe('14:00-15:45 读书')
    expect(leadingRange('9：05-10:00 读书')).toEqual({ start: '09:05', end: '10:00', rest: '读书' })
    expect(leadingRange('读书')).toBeNull()
  })

  it('refuses a new span while several lines or the AI preview are open', () => {
    expect(entryRefusal('a\n\nb', false)).toBe(ENTRY_REFUSED_TEXT)
    expect(entryRefusal('a', true)).toBe(ENTRY_REFUSED_TEXT)
    expect(entryRefusal('a\n', false)).toBeNull()
  })

  it.each([
    ['an empty draft and only the range', '', '14:00-15:00 ', true],
    ['an empty draft and typed text', '', '14:00-15:00 读书', false],
    ['a draft that held text', '写', '14:00-15:00 ', false],
  ])('restores on dismissal with %s: %s', (_name, draft, text, restores) => {
    expect(restoresOnDismiss({ text: draft, start: '', end: '', lastTime: '' }, text)).toBe(restores)
  })

  it('fills from now: rounded down, 30 minutes, never past midnight', () => {
    expect(nowSpan(667)).toEqual({ start: 660, end: 690 })
    expect(nowSpan(1439)).toEqual({ start: 1425, end: 1440 })
  })
})

describe('the popover placement', () => {
  const viewport = { width: 1000, height: 800 }
  it.each([
    ['below the span', { top: 100, bottom: 150, left: 200 }, 300, { top: 158, left: 200 }],
    ['above when below is short', { top: 600, bottom: 700, left: 200 }, 300, { top: 292, left: 200 }],
    ['inside the right edge', { top: 100, bottom: 150, left: 900 }, 300, { top: 158, left: 568 }],
    ['inside the bottom when neither side fits', { top: 380, bottom: 420, left: 0 }, 500, { top: 288, left: 12 }],
  ])('%s', (_name, anchor, height, expected) => {
    expect(popoverPlacement(anchor, height, viewport)).toEqual({ ...expected, width: 420, maxHeight: 776 })
  })

  it('narrows on a small viewport', () => {
    expect(popoverPlacement({ top: 10, bottom: 20, left: 0 }, 100, { width: 300, height: 600 }).width).toBe(276)
  })
})
