import { describe, expect, it } from 'vitest'
import { feedbackStatusBadge, isValidFeedbackContent, takeIntoSlots } from './feedbackForm'

describe('feedback form rules', () => {
  it.each([
    ['nine characters and spaces', '  一二三四五六七八九   ', false],
    ['ten characters once trimmed', '  一二三四五六七八九十  ', true],
    ['5000 characters', 'a'.repeat(5000), true],
    ['5001 characters', 'a'.repeat(5001), false],
    ['4995 characters plus spaces past 5000', `${'a'.repeat(4995)}      `, false],
  ])('%s', (_name, content, valid) => {
    expect(isValidFeedbackContent(content)).toBe(valid)
  })

  it.each([
    [7, 3, 2, true],
    [2, 3, 2, false],
    [1, 5, 0, true],
    [5, 0, 5, false],
  ])('%i chosen with %i held takes %i', (chosen, held, taken, dropped) => {
    const files = Array.from({ length: chosen }, (_, i) => i)
    expect(takeIntoSlots(files, held)).toEqual({ taken: files.slice(0, taken), dropped })
  })

  it('shows unknown statuses as themselves', () => {
    expect(feedbackStatusBadge('processing')).toEqual({ label: '处理中', badge: 'info' })
    expect(feedbackStatusBadge('archived')).toEqual({ label: 'archived', badge: 'secondary' })
    expect(feedbackStatusBadge('constructor')).toEqual({ label: 'constructor', badge: 'secondary' })
  })
})
