// WeChat sign-in from the sign-in page: sending the window to WeChat, and taking its return.
import { onScopeDispose, ref } from 'vue'
import { useI18n } from 'vue-i18n'
import { useRoute, useRouter } from 'vue-router'
import { serviceMessage } from '@/core/api/apiError'
import { authApi } from '@/core/api/services/authApi'
import { NotificationManager } from '@/core/notifications/NotificationManager'
import { navigateAfterSessionChange, replaceAddressNow } from '@/core/router/appRouter'
import { useAuthStore } from '@/core/stores/auth'
import { markWechatStarted, takeWechatStarted } from './wechatPendingMark'
import { readWechatReturn } from './wechatReturn'

const OPEN_APP_AFTER_MS = 1000

export function useWechatSignIn(leave: (url: string) => void = (url) => window.location.assign(url)) {
  const { t } = useI18n()
  const route = useRoute()
  const router = useRouter()
  const auth = useAuthStore()
  const redirecting = ref(false)
  let timer: ReturnType<typeof setTimeout> | undefined
  onScopeDispose(() => clearTimeout(timer))

  async function start(): Promise<void> {
    if (redirecting.value) return
    redirecting.value = true
    try {
      const body = await authApi.getWechatLoginUrl()
      const url = (body?.data as { authUrl?: unknown } | undefined)?.authUrl
      if (body?.success !== true || typeof url !== 'string' || !/^https?:\/\//.test(url)) {
        throw Object.assign(new Error('no address'), { response: { status: 200, data: body } })
      }
      markWechatStarted()
      leave(url)
    } catch (e) {
      NotificationManager.showError(serviceMessage(e) ?? t('auth.errors.wechatFailed'))
      redirecting.value = false
    }
  }

  /** Run once when the page opens; the token never stays in the address or the history. */
  async function takeReturn(): Promise<void> {
    const back = readWechatReturn(route.query)
    if (!back) return
    // The token leaves the address bar before anything waits.
    replaceAddressNow(router, '/login')
    const started = takeWechatStarted()
    if (back.kind === 'error') {
      NotificationManager.showError(t(back.messageKey))
      await router.replace('/login')
      return
    }
    let signedIn: boolean
    try {
      // A token this window did not ask for is left unused.
      if (started) await auth.setToken(back.token)
      signedIn = started && auth.isAuthenticated
    } catch {
      signedIn = false
    }
    await router.replace('/login')
    if (!signedIn) {
      NotificationManager.showError(t('auth.errors.loginFailed'))
      return
    }
    NotificationManager.showSuccess(t(back.newUser ? 'auth.toasts.welcomeNew' : 'auth.toasts.welcomeBack'))
    timer = setTimeout(() => void navigateAfterSessionChange(router, '/app'), OPEN_APP_AFTER_MS)
  }

  return { redirecting, start, takeReturn }
}
