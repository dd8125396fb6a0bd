import { describe, expect, it } from 'vitest'
import { resetPasswordProblem } from './resetPasswordChecks'

describe('resetPasswordProblem', () => {
  it.each([
    ['blank', '', '', 'tk', 'authPages.reset.required'],
    ['five characters', '12345', '12345', 'tk', 'authPages.reset.tooShort'],
    ['no confirmation', '123456', '', 'tk', 'authPages.reset.confirmRequired'],
    ['a different confirmation', '123456', '123457', 'tk', 'authPages.reset.mismatch'],
    ['no token, checked last', '123456', '123456', '', 'authPages.reset.expired'],
    ['ready', '123456', '123456', 'tk', null],
  ])('%s', (_name, password, confirm, token, expected) => {
    expect(resetPasswordProblem(password, confirm, token)).toBe(expected)
  })
})
