// The arithmetic captcha of the password forms. Its SVG is shown as an image, never as markup.
import { computed, reactive, ref } from 'vue'
import { captchaApi } from '@/core/api/services/captchaApi'
import { NotificationManager } from '@/core/notifications/NotificationManager'

export function useCaptcha(failureText: () => string) {
  const captcha = reactive({ id: '', svg: '', loading: false })
  const answer = ref('')
  const imageUrl = computed(() => (captcha.svg ? `data:image/svg+xml;charset=utf-8,${encodeURIComponent(captcha.svg)}` : ''))
  // Only the latest request may fill the captcha: an earlier answer arriving late is dropped.
  let ticket = 0

  async function load(): Promise<void> {
    const mine = ++ticket
    captcha.loading = true
    answer.value = ''
    try {
      const body = await captchaApi.generateCaptcha()
      if (mine !== ticket) return
      if (body?.success !== true || !body.data?.captchaId) throw new Error('no captcha')
      captcha.id = body.data.captchaId
      captcha.svg = body.data.captchaSvg
    } catch {
      if (mine !== ticket) return
      captcha.id = ''
      captcha.svg = ''
      NotificationManager.showError(failureText())
    } finally {
      if (mine === ticket) captcha.loading = false
    }
  }

  return { captcha, answer, imageUrl, load }
}
