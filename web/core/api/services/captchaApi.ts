import { apiClient } from '../apiClient'
import type { ApiEnvelope } from '../apiEnvelope'

export interface Captcha {
  captchaId: string
  captchaSvg: string
}

export const captchaApi = {
  generateCaptcha: () => apiClient.get<ApiEnvelope<Captcha>>('/captcha/generate').then((r) => r.data),
  verifyCaptcha: (captchaId: string, answer: string) => apiClient.post<ApiEnvelope>('/captcha/verify', { captchaId, answer }).then((r) => r.data),
}
