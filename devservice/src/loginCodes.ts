import type { State } from './state'

const CODE_ATTEMPTS = 5

/**
 * Takes the six-digit code mailed to an address: it is used up by a match, and by a few misses so
 * that it cannot be guessed. Answers the refusal text, or null when the code matched.
 */
export function takeLoginCode(state: State, email: string, code: string): string | null {
  if (!/^\d{6}$/.test(code)) return '请输入6位验证码'
  const entry = state.loginCodes.get(email)
  if (!entry || entry.expiresAt <= state.now()) {
    state.loginCodes.delete(email)
    return '验证码已过期，请重新获取'
  }
  if (entry.code !== code) {
    if (++entry.attempts >= CODE_ATTEMPTS) state.loginCodes.delete(email)
    return '验证码错误，请重新输入'
  }
  state.loginCodes.delete(email)
  return null
}
