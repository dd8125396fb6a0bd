// The sign-in form: its fields and checks, the e-mail code, both ways of signing in and the
// verification resend. Each failure keeps the fields and becomes an inline text or a toast.
import { computed, onScopeDispose, reactive, ref } from 'vue'
import { useI18n } from 'vue-i18n'
import { useRouter } from 'vue-router'
import { requireSuccess } from '@/core/api/apiError'
import { authApi, type AuthResult } from '@/core/api/services/authApi'
import { NotificationManager } from '@/core/notifications/NotificationManager'
import { navigateAfterSessionChange } from '@/core/router/appRouter'
import { useAuthStore } from '@/core/stores/auth'
import {
  codeSignInFailureText,
  needsNewCaptcha,
  resendVerificationFailureText,
  sendCodeFailureText,
} from './authFailureTexts'
import { emailFieldError, isValidEmail, signInProblem, type SignInMethod } from './signInChecks'
import { useCaptcha } from './useCaptcha'
import { useCountdown } from './useCountdown'

const CODE_COUNTDOWN_S = 60
const OPEN_APP_AFTER_MS = 1000
const SET_PASSWORD_AFTER_MS = 1500
const UNVERIFIED_MARK = '请先验证您的邮箱地址'

export interface SignInFormOptions {
  initialEmail?: string
  /** A first code sign-in of an account without a password: offer to set one. */
  onNeedPassword?: () => void
}

export function useSignInForm(options: SignInFormOptions = {}) {
  const { t } = useI18n()
  const router = useRouter()
  const auth = useAuthStore()
  const { captcha, answer: captchaAnswer, imageUrl: captchaImage, load: loadCaptcha } = useCaptcha(() =>
    t('auth.errors.captchaLoadFailed'),
  )
  const countdown = useCountdown()

  const method = ref<SignInMethod>('code')
  const fields = reactive({ email: options.initialEmail ?? '', password: '', remember: false, emailCode: '' })
  const inlineError = ref('')
  const emailError = ref('')
  const sendingCode = ref(false)
  const resending = ref(false)
  const signingIn = ref(false)
  const busy = computed(() => auth.loading || signingIn.value)

  const errorText = computed(() => auth.error || inlineError.value)
  const showResend = computed(() => errorText.value.includes(UNVERIFIED_MARK))
  const canSendCode = computed(() => !sendingCode.value && countdown.remaining.value <= 0 && fields.email.trim() !== '')

  const timers = new Set<ReturnType<typeof setTimeout>>()
  function later(run: () => void, ms: number): void {
    const timer = setTimeout(() => {
      timers.delete(timer)
      run()
    }, ms)
    timers.add(timer)
  }
  onScopeDispose(() => timers.forEach(clearTimeout))

  const openApp = () => later(() => void navigateAfterSessionChange(router, '/app'), OPEN_APP_AFTER_MS)

  function checkEmailField(): void {
    const key = emailFieldError(fields.email)
    emailError.value = key ? t(key) : ''
  }

  function setMethod(next: SignInMethod): void {
    if (method.value === next) return
    method.value = next
    inlineError.value = ''
    if (next === 'password') void loadCaptcha()
  }

  async function sendCode(): Promise<void> {
    const email = fields.email.trim()
    if (!email) {
      inlineError.value = t('auth.errors.emailFirst')
      return
    }
    if (!isValidEmail(email)) {
      checkEmailField()
      return
    }
    sendingCode.value = true
    inlineError.value = ''
    try {
      requireSuccess(await authApi.sendLoginCode(email), t('auth.errors.sendCodeFailed'))
      NotificationManager.showSuccess(t('auth.toasts.codeSent'))
      countdown.start(CODE_COUNTDOWN_S)
    } catch (e) {
      const text = sendCodeFailureText(e, t)
      inlineError.value = text
      NotificationManager.showError(text)
    } finally {
      sendingCode.value = false
    }
  }

  async function signInWithCode(email: string): Promise<void> {
    signingIn.value = true
    try {
      const body = requireSuccess(await authApi.loginWithCode({ email, code: fields.emailCode.trim() }), t('auth.errors.loginFailed'))
      const data = body.data as (Partial<AuthResult> & { isNewUser?: boolean; needSetPassword?: boolean }) | undefined
      if (!data?.token) throw new Error(t('auth.errors.loginFailed'))
      await auth.setToken(data.token)
      if (auth.token === data.token && !auth.user && data.user) await auth.setUser(data.user)
      NotificationManager.showSuccess(t(data.isNewUser ? 'auth.toasts.welcomeNew' : 'auth.toasts.loginSuccess'))
      if (data.needSetPassword) later(() => options.onNeedPassword?.(), SET_PASSWORD_AFTER_MS)
      else openApp()
    } catch (e) {
      inlineError.value = codeSignInFailureText(e, t)
      if (needsNewCaptcha(e)) void loadCaptcha()
    } finally {
      signingIn.value = false
    }
  }

  async function signInWithPassword(email: string): Promise<void> {
    try {
      await auth.login({ email, password: fields.password, captchaId: captcha.id, captchaAnswer: captchaAnswer.value.trim() })
      NotificationManager.showSuccess(t('auth.toasts.loginSuccess'))
      openApp()
    } catch {
      // The store holds the text by status; the error line shows it. The service spends the
      // captcha on every attempt, so whatever failed, the next one needs a new captcha.
      void loadCaptcha()
    }
  }

  async function submit(): Promise<void> {
    if (busy.value) return
    auth.clearError()
    const problem = signInProblem({ ...fields, captchaAnswer: captchaAnswer.value }, method.value, Boolean(captcha.id))
    inlineError.value = problem ? t(problem) : ''
    if (problem) return
    const email = fields.email.trim()
    if (method.value === 'code') await signInWithCode(email)
    else await signInWithPassword(email)
  }

  async function resendVerification(): Promise<void> {
    const email = fields.email.trim()
    if (!email) {
      inlineError.value = t('auth.errors.emailRequired')
      return
    }
    resending.value = true
    try {
      requireSuccess(await authApi.resendEmailVerification(email), t('auth.errors.sendFailed'))
      NotificationManager.showSuccess(t('auth.toasts.verificationResent'))
      auth.clearError()
      inlineError.value = ''
    } catch (e) {
      NotificationManager.showError(resendVerificationFailureText(e, t))
    } finally {
      resending.value = false
    }
  }

  function onPasswordInput(): void {
    if (auth.error) auth.clearError()
  }

  return {
    method, fields, captcha, captchaAnswer, captchaImage, countdown: countdown.remaining,
    inlineError, emailError, errorText, showResend, canSendCode, sendingCode, resending,
    busy,
    storeError: computed(() => Boolean(auth.error)),
    setMethod, checkEmailField, sendCode, submit, resendVerification, loadCaptcha, onPasswordInput,
  }
}
