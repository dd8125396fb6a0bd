// What the sign-in page says when a call fails: the service's words where the page allows them,
// else its own catalogue text. `t` translates a key of the `auth` namespace.
import { httpStatus, serviceMessage } from '@/core/api/apiError'

type Translate = (key: string) => string

export function sendCodeFailureText(error: unknown, t: Translate): string {
  const fallback = httpStatus(error) === 429 ? 'auth.errors.tooMany' : 'auth.errors.sendCodeFailed'
  return serviceMessage(error) ?? t(fallback)
}

/** A 401 here is a wrong code, never an expired session. */
export function codeSignInFailureText(error: unknown, t: Translate): string {
  return serviceMessage(error) ?? t(httpStatus(error) === 401 ? 'auth.errors.codeWrong' : 'auth.errors.loginFailed')
}

/** A wrong answer may have used the captcha up: 401, or 400 about the code. */
export function needsNewCaptcha(error: unknown): boolean {
  const status = httpStatus(error)
  return status === 401 || (status === 400 && (serviceMessage(error) ?? '').includes('验证码'))
}

export function resendVerificationFailureText(error: unknown, t: Translate): string {
  const status = httpStatus(error)
  const message = serviceMessage(error)
  if (status === 404) return t('auth.errors.notRegistered')
  if (status === 400 && message?.includes('已经验证')) return t('auth.errors.alreadyVerified')
  if (status === 429) return t('auth.errors.tooMany')
  return message ?? t('auth.errors.sendFailed')
}

export function forgotPasswordFailureText(error: unknown, t: Translate): string {
  const status = httpStatus(error)
  if (status === 404) return t('auth.errors.notRegistered')
  if (status === 429) return t('auth.errors.tooMany')
  return serviceMessage(error) ?? t('auth.errors.sendFailed')
}
