// What stops a password reset before it is sent, in the order the page reports it.
import './authPageTexts'

const MIN_LENGTH = 6

/** The text key of the first problem, or null when the reset may be sent. */
export function resetPasswordProblem(password: string, confirm: string, token: string): string | null {
  if (password === '') return 'resetPasswordPage.required'
  if (password.length < MIN_LENGTH) return 'resetPasswordPage.tooShort'
  if (confirm === '') return 'resetPasswordPage.confirmRequired'
  if (confirm !== password) return 'resetPasswordPage.mismatch'
  if (token === '') return 'resetPasswordPage.expired'
  return null
}
