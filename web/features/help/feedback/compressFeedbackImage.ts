// Large feedback images are re-encoded as JPEG before upload.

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

function readAsDataUrl(file: File): Promise<string> {
  return new Promise((resolve, reject) => {
    const reader = new FileReader()
    reader.onload = () => resolve(String(reader.result))
    reader.onerror = () => reject(new Error('文件读取失败'))
    reader.readAsDataURL(file)
  })
}

function decode(src: string): Promise<HTMLImageElement> {
  return new Promise((resolve, reject) => {
    const image = new Image()
    image.onload = () => resolve(image)
    image.onerror = () => reject(new Error('图片加载失败'))
    image.src = src
  })
}

export async function compressFeedbackImage(file: File): Promise<File> {
  const image = await decode(await readAsDataUrl(file))
  const size = feedbackImageSize(image.naturalWidth, image.naturalHeight)
  const canvas = document.createElement('canvas')
  canvas.width = size.width
  canvas.height = size.height
  canvas.getContext('2d')?.drawImage(image, 0, 0, size.width, size.height)
  const blob = await new Promise<Blob | null>((resolve) => canvas.toBlob(resolve, 'image/jpeg', JPEG_QUALITY))
  if (!blob) throw new Error('图片压缩失败')
  return new File([blob], file.name, { type: 'image/jpeg', lastModified: Date.now() })
}
