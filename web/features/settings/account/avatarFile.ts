// What the profile block accepts as an avatar file, and the text of a refusal.

export const AVATAR_MAX_BYTES = 5 * 1024 * 1024

/** The refusal text for a chosen file, or null when it may be uploaded. */
export function avatarFileRefusal(file: Pick<File, 'type' | 'size'>): string | null {
  if (!file.type.startsWith('image/')) return '只能上传图片文件'
  if (file.size > AVATAR_MAX_BYTES) return `图片文件过大（${(file.size / 1024 / 1024).toFixed(1)}MB），请选择小于5MB的图片`
  return null
}
