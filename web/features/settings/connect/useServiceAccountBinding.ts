// The service-account binding code: a 2 s status poll and a 1 s countdown, which always stop
// together (bound, expired, cancelled or the page gone).
import '../settingsTexts'
import { onScopeDispose, ref, shallowRef } from 'vue'
import { appI18n } from '@/core/i18n/appI18n'
import { apiErrorText, loggable, requireSuccess } from '@/core/api/apiError'
import { NotificationManager } from '@/core/notifications/NotificationManager'
import { serviceAccountApi, type ServiceAccountBinding } from '../settingsApi'

const POLL_MS = 2000
const DEFAULT_EXPIRE_S = 600
const { t } = appI18n.global

/** "5分0秒": whole minutes and the remaining seconds, unpadded. */
export function countdownText(seconds: number): string {
  const s = Math.max(0, Math.floor(seconds))
  return t('settingsPage.serviceAccount.countdown', { min: Math.floor(s / 60), sec: s % 60 })
}

export function useServiceAccountBinding(api = serviceAccountApi) {
  const binding = shallowRef<ServiceAccountBinding>({ bound: false, openidMp: null, boundAt: null })
  const qrcodeUrl = ref('')
  const remaining = ref(DEFAULT_EXPIRE_S)
  const generating = ref(false)
  const success = ref('')
  let poll: ReturnType<typeof setInterval> | undefined
  let tick: ReturnType<typeof setInterval> | undefined
  let session = 0

  function stop(): void {
    clearInterval(poll)
    clearInterval(tick)
    poll = tick = undefined
    session++
    qrcodeUrl.value = ''
  }

  async function load(): Promise<void> {
    try {
      const body = requireSuccess(await api.bindingInfo(), t('settingsPage.serviceAccount.statusFailed'))
      if (body.data) binding.value = body.data
    } catch (e) {
      console.error('获取服务号绑定状态失败:', loggable(e))
    }
  }

  async function checkStatus(mine: number): Promise<void> {
    try {
      const body = requireSuccess(await api.bindingStatus(), t('settingsPage.serviceAccount.statusFailed'))
      if (mine !== session || !body.data?.bound) return
      stop()
      binding.value = body.data
      success.value = t('settingsPage.serviceAccount.boundSuccess')
      NotificationManager.showSuccess(success.value)
    } catch (e) {
      console.error('轮询绑定状态失败:', loggable(e))
    }
  }

  async function generate(): Promise<void> {
    if (generating.value) return
    stop()
    generating.value = true
    success.value = ''
    const mine = session
    try {
      const body = requireSuccess(await api.generateBindCode(), t('settingsPage.serviceAccount.generateFailed'))
      if (mine !== session || !body.data?.qrcodeUrl) return
      qrcodeUrl.value = body.data.qrcodeUrl
      remaining.value = body.data.expireSeconds > 0 ? Math.floor(body.data.expireSeconds) : DEFAULT_EXPIRE_S
      NotificationManager.showSuccess(t('settingsPage.serviceAccount.generated'))
      poll = setInterval(() => void checkStatus(mine), POLL_MS)
      tick = setInterval(() => {
        remaining.value -= 1
        if (remaining.value > 0) return
        stop()
        NotificationManager.showWarning(t('settingsPage.serviceAccount.expired'))
      }, 1000)
    } catch (e) {
      NotificationManager.showError(apiErrorText(e, t('settingsPage.serviceAccount.generateFailed')))
    } finally {
      generating.value = false
    }
  }

  async function unbind(): Promise<void> {
    try {
      requireSuccess(await api.unbind(), t('settingsPage.serviceAccount.unbindFailed'))
      binding.value = { bound: false, openidMp: null, boundAt: null }
      NotificationManager.showSuccess(t('settingsPage.serviceAccount.unbindDone'))
    } catch (e) {
      NotificationManager.showError(apiErrorText(e, t('settingsPage.serviceAccount.unbindFailed')))
    }
  }

  onScopeDispose(stop)
  return { binding, qrcodeUrl, remaining, generating, success, load, generate, cancel: stop, unbind }
}
