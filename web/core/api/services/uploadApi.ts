import { apiClient } from '../apiClient'
import type { ApiEnvelope } from '../apiEnvelope'
import { formWith, MULTIPART } from './multipart'

export interface UploadedImage {
  imagePath: string
  originalName: string
  size: number
}

export const uploadApi = {
  uploadImage: (file: Blob) => apiClient.post<ApiEnvelope<UploadedImage>>('/upload/image', formWith('image', [file]), MULTIPART).then((r) => r.data),
  uploadImages: (files: Blob[]) => apiClient.post<ApiEnvelope<UploadedImage[]>>('/upload/images', formWith('images', files), MULTIPART).then((r) => r.data),
  deleteImage: (imagePath: string) => apiClient.delete<ApiEnvelope>('/upload/image', { data: { imagePath } }).then((r) => r.data),
}
