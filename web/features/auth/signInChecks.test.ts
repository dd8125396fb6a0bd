import { describe, expect, it } from 'vitest'
import { emailFieldError, isValidEmail, signInProblem, type SignInFields } from './signInChecks'

describe('isValidEmail', () => {
  it.each([
    ['demo@velquora.test', true],
    ['a.b@c.d.e', true],
    ['demo@velquora', false],
    ['demo velquora@x.test', false],
    ['@x.test', false],
    ['a@@x.test', false],
    ['a@x.', false],
    [' a@x.test', false],
  ])('%s is %s', (text, valid) => {
    expect(isValidEmail(text)).toBe(valid)
  })
})

describe('emailFieldError', () => {
  it.each([
    ['', null],
    ['   ', null],
    ['demo@x', 'auth.errors.emailInvalid'],
    ['demo@x.test', null],
  ])('%j gives %s', (text, key) => {
    expect(emailFieldError(text)).toBe(key)
  })
})

describe('signInProblem', () => {
  const good: SignInFields = { email: 'demo@velquora.test', password: 'velquora-demo', captchaAnswer: '7', emailCode: '123456' }

  it.each([
    ['a blank e-mail comes first', { email: ' ', emailCode: '' }, 'code', true, 'auth.errors.emailRequired'],
    ['an invalid e-mail', { email: 'demo@x' }, 'code', true, 'auth.errors.emailInvalid'],
    ['a blank code', { emailCode: '  ' }, 'code', true, 'auth.errors.codeRequired'],
    ['a code of five digits', { emailCode: '12345' }, 'code', true, 'auth.errors.codeLength'],
    ['a good code, whatever the password fields hold', { password: '' }, 'code', false, null],
    ['a blank password', { password: '' }, 'password', true, 'auth.errors.passwordRequired'],
    ['a short password', { password: '12345' }, 'password', true, 'auth.errors.passwordLength'],
    ['a blank captcha answer', { captchaAnswer: ' ' }, 'password', true, 'auth.errors.captchaRequired'],
    ['no captcha loaded', {}, 'password', false, 'auth.errors.captchaMissing'],
    ['a complete password form', {}, 'password', true, null],
  ] as const)('%s', (_name, change, method, captchaLoaded, key) => {
    expect(signInProblem({ ...good, ...change }, method, captchaLoaded)).toBe(key)
  })
})
