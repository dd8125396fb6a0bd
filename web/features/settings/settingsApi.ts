// The settings page's own calls: the personal API token, the WeChat service account and the AI style preview.
import { apiClient } from '@/core/api/apiClient'
import type { ApiEnvelope } from '@/core/api/apiEnvelope'
import type { SummaryPrefs } from './ai/summaryPrefs'

export interface PersonalApiToken {
  hasToken: boolean
  token: { name: string; createdAt: string; lastUsedAt: string | null } | null
}

export interface ServiceAccountBinding {
  bound: boolean
  openidMp: string | null
  boundAt: string | null
}

export const personalTokenApi = {
  state: () => apiClient.get<ApiEnvelope<PersonalApiToken>>('/tokens').then((r) => r.data),
  create: () => apiClient.post<ApiEnvelope<{ token: string; name: string }>>('/tokens', { name: 'API Token' }).then((r) => r.data),
  revoke: () => apiClient.delete<ApiEnvelope>('/tokens').then((r) => r.data),
}

export const serviceAccountApi = {
  generateBindCode: () =>
    apiClient.post<ApiEnvelope<{ qrcodeUrl: string; expireSeconds: number }>>('/wechat/generate-bind-qrcode').then((r) => r.data),
  bindingStatus: () => apiClient.get<ApiEnvelope<ServiceAccountBinding>>('/wechat/binding-status').then((r) => r.data),
  bindingInfo: () => apiClient.get<ApiEnvelope<ServiceAccountBinding>>('/wechat/binding-info').then((r) => r.data),
  unbind: () => apiClient.delete<ApiEnvelope>('/wechat/unbind').then((r) => r.data),
}

export const summaryPrefsApi = {
  preview: (kind: 'daily' | 'weekly', prefs: SummaryPrefs) =>
    apiClient.post<ApiEnvelope<{ preview: string }>>('/ai/summary-prefs/preview', { kind, prefs }).then((r) => r.data),
}
