// Account service: sign-in, registration, profile, password, WeChat and tag upkeep.
import type { ApiEnvelope } from '../apiEnvelope'
import { apiClient } from '../apiClient'
import type { User, UserSettings } from '@/core/session/user'

export interface LoginCredentials {
  email: string
  password: string
  captchaId?: string
  captchaAnswer?: string
}

export interface AuthResult {
  user: User
  token: string
  emailVerificationRequired?: boolean
}

export interface ProfileChanges {
  nickname?: string
  settings?: UserSettings
}

type Body = Record<string, unknown>
type Tags = { tagColors: Record<string, string> }
const LONG_TAG_CALL = { timeout: 60_000 }

export const authApi = {
  login: (credentials: LoginCredentials) => apiClient.post<ApiEnvelope<AuthResult>>('/auth/login', credentials).then((r) => r.data),
  register: (data: Body) => apiClient.post<ApiEnvelope<AuthResult>>('/auth/register', data).then((r) => r.data),
  getProfile: () => apiClient.get<ApiEnvelope<{ user: User }>>('/auth/me').then((r) => r.data),
  updateProfile: (changes: ProfileChanges) => apiClient.put<ApiEnvelope<{ user: User }>>('/auth/profile', changes).then((r) => r.data),
  updateTagColors: (map: Record<string, string>) => apiClient.put<ApiEnvelope<Tags>>('/users/tag-colors', map).then((r) => r.data),
  deleteTagColor: (tag: string) => apiClient.delete<ApiEnvelope<Tags>>(`/users/tag-colors/${encodeURIComponent(tag)}`).then((r) => r.data),
  changePassword: (data: { currentPassword: string; newPassword: string; confirmPassword: string }) =>
    apiClient.put<ApiEnvelope>('/auth/password', data).then((r) => r.data),
  setPassword: (data: { password: string; confirmPassword: string }) => apiClient.post<ApiEnvelope>('/auth/set-password', data).then((r) => r.data),
  sendPasswordResetEmail: (email: string) => apiClient.post<ApiEnvelope>('/auth/forgot-password', { email }).then((r) => r.data),
  resetPassword: (data: Body) => apiClient.post<ApiEnvelope>('/auth/reset-password', data).then((r) => r.data),
  verifyEmail: (token: string) => apiClient.get<ApiEnvelope>(`/auth/verify-email?token=${encodeURIComponent(token)}`).then((r) => r.data),
  resendEmailVerification: (email: string) => apiClient.post<ApiEnvelope>('/auth/resend-email-verification', { email }).then((r) => r.data),
  preRegister: (data: Body) => apiClient.post<ApiEnvelope>('/auth/pre-register', data).then((r) => r.data),
  checkEmailVerification: (email: string) =>
    apiClient.get<ApiEnvelope>(`/auth/check-email-verification?email=${encodeURIComponent(email)}`).then((r) => r.data),
  completeRegistration: (data: Body) => apiClient.post<ApiEnvelope<AuthResult>>('/auth/complete-registration', data).then((r) => r.data),
  sendLoginCode: (email: string) => apiClient.post<ApiEnvelope>('/auth/send-login-code', { email }).then((r) => r.data),
  loginWithCode: (data: Body) => apiClient.post<ApiEnvelope<AuthResult>>('/auth/login-with-code', data).then((r) => r.data),
  resetOnboarding: () => apiClient.post<ApiEnvelope>('/auth/reset-onboarding').then((r) => r.data),
  deleteAccount: (confirmation: Body) => apiClient.delete<ApiEnvelope>('/auth/delete-account', { data: confirmation }).then((r) => r.data),
  getWechatLoginUrl: (scene?: string) =>
    apiClient.get<ApiEnvelope>('/auth/wechat/login-url', { params: scene ? { scene } : undefined }).then((r) => r.data),
  getWechatBindingInfo: () => apiClient.get<ApiEnvelope>('/auth/wechat/binding-info').then((r) => r.data),
  unbindWechat: () => apiClient.post<ApiEnvelope>('/auth/wechat/unbind').then((r) => r.data),
  wechatCompleteBind: (data: Body) => apiClient.post<ApiEnvelope>('/auth/wechat/complete-bind', data).then((r) => r.data),
  wechatBindToEmail: (data: Body) => apiClient.post<ApiEnvelope>('/auth/wechat/bind-to-email', data).then((r) => r.data),
  renameTag: (data: Body) => apiClient.put<ApiEnvelope>('/users/tags/rename', data).then((r) => r.data),
  moveTag: (data: Body) => apiClient.put<ApiEnvelope>('/users/tags/move', data, LONG_TAG_CALL).then((r) => r.data),
  deleteTagPermanently: (tagName: string) =>
    apiClient.delete<ApiEnvelope>('/users/tags', { data: { tagName }, ...LONG_TAG_CALL }).then((r) => r.data),
  bindRealEmail: (data: Body) => apiClient.post<ApiEnvelope>('/auth/bind-real-email', data).then((r) => r.data),
}
