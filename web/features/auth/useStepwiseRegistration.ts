// Registration in three steps: the address is verified first (the page polls until the mailed
// link was opened), then nickname, password and captcha complete the account.
import { computed, onScopeDispose, reactive, ref } from 'vue'
import { useI18n } from 'vue-i18n'
import { httpStatus, requireSuccess, serviceMessage } from '@/core/api/apiError'
import type { AuthResult } from '@/core/api/services/authApi'
import { authApi } from '@/core/api/services/authApi'
import { NotificationManager } from '@/core/notifications/NotificationManager'
import { authStorage } from '@/core/session/authStorage'
import { useAuthStore } from '@/core/stores/auth'
import { isValidEmail } from './signInChecks'
import { useCaptcha } from './useCaptcha'

export const POLL_INTERVAL_MS = 3000
export const POLL_LIMIT = 100
const PASSWORD_MIN = 6

export function useStepwiseRegistration(initialEmail = '') {
  const { t } = useI18n()
  const auth = useAuthStore()
  const { captcha, answer: captchaAnswer, imageUrl: captchaImage, load: loadCaptcha } = useCaptcha(() =>
    t('auth.errors.captchaLoadFailed'),
  )

  const step = ref<1 | 2 | 3>(1)
  const form = reactive({ email: initialEmail, nickname: '', password: '', confirmPassword: '' })
  const sent = ref(false)
  const polling = ref(false)
  const emailError = ref('')
  const sendError = ref('')
  const completeError = ref('')
  const sending = ref(false)
  const resending = ref(false)
  const checking = ref(false)
  const completing = ref(false)

  const emailValid = computed(() => isValidEmail(form.email.trim()))
  const completable = computed(
    () =>
      form.nickname.trim() !== '' &&
      form.password.length >= PASSWORD_MIN &&
      form.password === form.confirmPassword &&
      captchaAnswer.value.trim() !== '' &&
      Boolean(captcha.id),
  )

  let pollTimer: ReturnType<typeof setTimeout> | undefined
  let pollRun = 0

  function stopPolling(): void {
    pollRun++
    clearTimeout(pollTimer)
    polling.value = false
  }
  onScopeDispose(stopPolling)

  function enterAccountStep(): void {
    stopPolling()
    step.value = 2
    void loadCaptcha()
    NotificationManager.showSuccess(t('auth.register.toastVerified'))
  }

  // An answer without `success` is a failed check, not a "no".
  async function isVerified(): Promise<boolean> {
    const body = await authApi.checkEmailVerification(form.email.trim())
    if (body?.success !== true) throw new Error('check failed')
    return (body.data as { emailVerified?: unknown } | undefined)?.emailVerified === true
  }

  function startPolling(): void {
    stopPolling()
    const run = pollRun
    polling.value = true
    let checks = 0
    const check = async () => {
      let verified = false
      try {
        verified = await isVerified()
      } catch {
        // a failed check is only a missed one
      }
      if (run !== pollRun) return
      if (verified) return enterAccountStep()
      // The first check is immediate; then at most POLL_LIMIT more, three seconds apart.
      if (checks++ >= POLL_LIMIT) return stopPolling()
      pollTimer = setTimeout(check, POLL_INTERVAL_MS)
    }
    void check()
  }

  function checkEmailField(): void {
    const email = form.email.trim()
    emailError.value = !email ? t('auth.errors.emailRequired') : emailValid.value ? '' : t('auth.errors.emailInvalid')
  }

  async function send(): Promise<void> {
    if (!emailValid.value || sending.value || sent.value) return
    sending.value = true
    sendError.value = ''
    try {
      const body = await authApi.preRegister({ email: form.email.trim() })
      if (body?.success !== true) throw new Error('not sent')
      sent.value = true
      NotificationManager.showSuccess(t('auth.register.toastSent'))
      startPolling()
    } catch (e) {
      const status = httpStatus(e)
      if (status === 409) sendError.value = t('auth.register.errorRegistered')
      else sendError.value = (status !== undefined && serviceMessage(e)) || t('auth.errors.sendFailed')
    } finally {
      sending.value = false
    }
  }

  async function resend(): Promise<void> {
    resending.value = true
    try {
      requireSuccess(await authApi.resendEmailVerification(form.email.trim()), t('auth.errors.sendFailed'))
      NotificationManager.showSuccess(t('auth.toasts.verificationResent'))
      startPolling()
    } catch {
      NotificationManager.showError(t('auth.errors.sendFailed'))
    } finally {
      resending.value = false
    }
  }

  async function checkNow(): Promise<void> {
    if (checking.value || polling.value) return
    checking.value = true
    try {
      if (await isVerified()) enterAccountStep()
      else NotificationManager.showError(t('auth.register.toastNotVerified'))
    } catch {
      NotificationManager.showError(t('auth.register.toastCheckFailed'))
    } finally {
      checking.value = false
    }
  }

  function backToEmail(): void {
    completeError.value = ''
    step.value = 1
  }

  async function complete(): Promise<void> {
    if (completing.value) return
    completeError.value = ''
    if (form.password && form.confirmPassword && form.password !== form.confirmPassword) {
      completeError.value = t('auth.register.errorMismatch')
      return
    }
    if (!completable.value) {
      completeError.value = t('auth.register.errorIncomplete')
      return
    }
    completing.value = true
    try {
      const body = await authApi.completeRegistration({
        email: form.email.trim(),
        nickname: form.nickname.trim(),
        password: form.password,
        captchaId: captcha.id,
        captchaAnswer: captchaAnswer.value.trim(),
      })
      const data = body?.data as Partial<AuthResult> | undefined
      if (body?.success !== true || !data?.token || !data.user) throw new Error('not registered')
      await authStorage.saveAuthInfo(data.token, data.user)
      auth.initAuth()
      step.value = 3
      NotificationManager.showSuccess(t('auth.register.toastDone'))
    } catch (e) {
      const status = httpStatus(e)
      const message = serviceMessage(e)
      if (status === 400 && message?.includes('验证码')) {
        completeError.value = t('auth.register.errorCaptcha')
        void loadCaptcha()
      } else {
        completeError.value = (status !== undefined && message) || t('auth.register.errorFailed')
      }
    } finally {
      completing.value = false
    }
  }

  /** Opened from the verification link: the address is known to be verified. */
  function resumeVerified(email: string): void {
    form.email = email
    sent.value = true
    enterAccountStep()
  }

  return {
    step, form, sent, polling, emailError, sendError, completeError, sending, resending, checking, completing,
    emailValid, completable, captcha, captchaAnswer, captchaImage,
    checkEmailField, send, resend, checkNow, backToEmail, complete, resumeVerified, loadCaptcha,
  }
}
