import { describe, expect, it } from 'vitest'
import { resetPasswordProblem } from './resetPasswordChecks'

describe('resetPasswordProblem', () => {
  it.each([
    ['blank', '', '', 'tk', 'resetPasswordPage.required'],
    ['five characters', '12345', '12345', 'tk', 'resetPasswordPage.tooShort'],
    ['no confirmation', '123456', '', 'tk', 'resetPasswordPage.confirmRequired'],
    ['a different confirmation', '123456', '123457', 'tk', 'resetPasswordPage.mismatch'],
    ['no token, checked last', '123456', '123456', '', 'resetPasswordPage.expired'],
    ['ready', '123456', '123456', 'tk', null],
  ])('%s', (_name, password, confirm, token, expected) => {
    expect(resetPasswordProblem(password, confirm, token)).toBe(expected)
  })
})
