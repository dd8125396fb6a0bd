// Images of reviews and records are shrunk before upload: at most 2048 px on the longer side, JPEG, and as small as
// a few rounds of lower quality can get under 4 MB.
export const MAX_SIDE = 2048
const TARGET_BYTES = 4096 * 1024
const LARGE_BYTES = 8192 * 1024
const FIRST_QUALITY = 0.92
const LOWEST_QUALITY = 0.3
const ROUNDS = 8

/** Draws a file once at the given size and encodes it as JPEG at any quality. */
export type ImageEncoder = (file: File, fit: (width: number, height: number) => { width: number; height: number }) =>
  Promise<(quality: number) => Promise<Blob>>

export function fitWithin(width: number, height: number, max = MAX_SIDE): { width: number; height: number } {
  const scale = Math.min(1, max / Math.max(width, height))
  return { width: Math.round(width * scale), height: Math.round(height * scale) }
}

function readAsDataUrl(file: File): Promise<string> {
  return new Promise((resolve, reject) => {
    const reader = new FileReader()
    reader.onload = () => resolve(String(reader.result))
    reader.onerror = () => reject(new Error('文件读取失败'))
    reader.readAsDataURL(file)
  })
}

function loadImage(src: string): Promise<HTMLImageElement> {
  return new Promise((resolve, reject) => {
    const img = new Image()
    img.onload = () => resolve(img)
    img.onerror = () => reject(new Error('图片加载失败'))
    img.src = src
  })
}

export const canvasEncoder: ImageEncoder = async (file, fit) => {
  const img = await loadImage(await readAsDataUrl(file))
  const { width, height } = fit(img.naturalWidth, img.naturalHeight)
  const canvas = document.createElement('canvas')
  canvas.width = width
  canvas.height = height
  const context = canvas.getContext('2d')
  if (!context) throw new Error('图片压缩失败')
  context.drawImage(img, 0, 0, width, height)
  return (quality) =>
    new Promise((resolve, reject) =>
      canvas.toBlob((blob) => (blob ? resolve(blob) : reject(new Error('图片压缩失败'))), 'image/jpeg', quality))
}

export async function compressUploadImage(file: File, encoder: ImageEncoder = canvasEncoder): Promise<File> {
  const encode = await encoder(file, fitWithin)
  let quality = FIRST_QUALITY
  let smallest: Blob | null = null
  for (let round = 0; round < ROUNDS; round++) {
    const blob = await encode(quality)
    if (!smallest || blob.size < smallest.size) smallest = blob
    if (smallest.size <= TARGET_BYTES || quality <= LOWEST_QUALITY) break
    quality = Math.max(LOWEST_QUALITY, quality * (blob.size > LARGE_BYTES ? 0.7 : 0.85))
  }
  return new File([smallest!], file.name, { type: 'image/jpeg' })
}

/** The file to upload: the compressed one only when it is smaller; the original when compression fails. */
export async function imageForUpload(file: File, encoder: ImageEncoder = canvasEncoder): Promise<File> {
  try {
    const compressed = await compressUploadImage(file, encoder)
    return compressed.size < file.size ? compressed : file
  } catch {
    return file
  }
}
