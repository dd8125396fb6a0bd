// What stops a password reset before it is sent, in the order the page reports it.
const MIN_LENGTH = 6

/** The text key of the first problem, or null when the reset may be sent. */
export function resetPasswordProblem(password: string, confirm: string, token: string): string | null {
  if (password === '') return 'authPages.reset.required'
  if (password.length < MIN_LENGTH) return 'authPages.reset.tooShort'
  if (confirm === '') return 'authPages.reset.confirmRequired'
  if (confirm !== password) return 'authPages.reset.mismatch'
  if (token === '') return 'authPages.reset.expired'
  return null
}
