import { apiClient } from '../apiClient'
import type { ApiEnvelope } from '../apiEnvelope'
import { formWith, MULTIPART } from './multipart'

export const avatarApi = {
  uploadAvatar: (file: Blob) => apiClient.post<ApiEnvelope>('/auth/avatar/upload', formWith('avatar', [file]), MULTIPART).then((r) => r.data),
  getDefaultAvatars: () => apiClient.get<ApiEnvelope>('/auth/avatars/default').then((r) => r.data),
  selectDefaultAvatar: (avatarPath: string) => apiClient.post<ApiEnvelope>('/auth/avatar/select-default', { avatarPath }).then((r) => r.data),
}
