// Large feedback images are re-encoded as JPEG before upload, by their own size rule.
import { canvasEncoder, type ImageEncoder } from '@/core/media/uploadImageCompression'

export const COMPRESS_ABOVE_BYTES = 2 * 1024 * 1024
const MAX_WIDTH = 1920
const MAX_HEIGHT = 1080
const JPEG_QUALITY = 0.8

/**
 * The re-encoded size: only a landscape image wider than 1920 scales by width; any other image taller
 * than 1080 scales by height (so a 1900 × 1200 landscape becomes 1710 × 1080).
 */
export function feedbackImageSize(width: number, height: number): { width: number; height: number } {
  if (width > height && width > MAX_WIDTH) return { width: MAX_WIDTH, height: Math.round((height * MAX_WIDTH) / width) }
  if (height > MAX_HEIGHT) return { width: Math.round((width * MAX_HEIGHT) / height), height: MAX_HEIGHT }
  return { width, height }
}

export async function compressFeedbackImage(file: File, encoder: ImageEncoder = canvasEncoder): Promise<File> {
  const encode = await encoder(file, feedbackImageSize)
  const blob = await encode(JPEG_QUALITY)
  return new File([blob], file.name, { type: 'image/jpeg', lastModified: Date.now() })
}
