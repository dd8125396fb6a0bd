// The checks the sign-in form runs before it sends anything, in the order the user meets them.
// Each gives a catalogue key of the `auth` namespace, or null when the form may be sent.

export type SignInMethod = 'code' | 'password'

export interface SignInFields {
  email: string
  password: string
  captchaAnswer: string
  emailCode: string
}

const EMAIL = /^[^\s@]+@[^\s@]+\.[^\s@]+$/
const CODE_LENGTH = 6
const PASSWORD_MIN = 6

export function isValidEmail(text: string): boolean {
  return EMAIL.test(text)
}

/** The e-mail field's own message while typing and on leaving it: only a non-blank invalid address. */
export function emailFieldError(text: string): string | null {
  return text.trim() !== '' && !isValidEmail(text.trim()) ? 'auth.errors.emailInvalid' : null
}

export function signInProblem(fields: SignInFields, method: SignInMethod, captchaLoaded: boolean): string | null {
  const email = fields.email.trim()
  if (!email) return 'auth.errors.emailRequired'
  if (!isValidEmail(email)) return 'auth.errors.emailInvalid'
  if (method === 'code') {
    const code = fields.emailCode.trim()
    if (!code) return 'auth.errors.codeRequired'
    return code.length === CODE_LENGTH ? null : 'auth.errors.codeLength'
  }
  if (!fields.password) return 'auth.errors.passwordRequired'
  if (fields.password.length < PASSWORD_MIN) return 'auth.errors.passwordLength'
  if (!fields.captchaAnswer.trim()) return 'auth.errors.captchaRequired'
  if (!captchaLoaded) return 'auth.errors.captchaMissing'
  return null
}
