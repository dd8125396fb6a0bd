// Quick-input images are re-encoded as JPEG before upload: at most 2048 px a side, and small enough.

export const MEMO_IMAGES_MAX = 6
const MAX_SIDE = 2048
const KB = 1024
const TARGET_BYTES = 4096 * KB
const LARGE_BYTES = 8192 * KB
const FIRST_QUALITY = 0.92
const LOWEST_QUALITY = 0.3
const TRIES = 8

export function reencodedSize(width: number, height: number): { width: number; height: number } {
  const scale = Math.min(1, MAX_SIDE / Math.max(width, height))
  return { width: Math.max(1, Math.round(width * scale)), height: Math.max(1, Math.round(height * scale)) }
}

/** The next quality after a result of this size: large results step down further, never below 0.3. */
export function nextQuality(quality: number, bytes: number): number {
  const factor = bytes > LARGE_BYTES ? 0.7 : 0.85
  return Math.max(LOWEST_QUALITY, quality * factor)
}

/**
 * Encodes at falling qualities, at most eight times, and keeps the smallest result; it stops once a result is
 * at most 4096 KB or the quality reached 0.3. The original stays when nothing came out smaller.
 */
export async function smallestEncoding(
  original: Blob,
  encode: (quality: number) => Promise<Blob | null>,
  mustReencode = false,
): Promise<Blob> {
  let best: Blob | null = null
  let quality = FIRST_QUALITY
  for (let tries = 0; tries < TRIES; tries++) {
    const result = await encode(quality)
    if (result && (!best || result.size < best.size)) best = result
    if (!result || result.size <= TARGET_BYTES || quality <= LOWEST_QUALITY) break
    quality = nextQuality(quality, result.size)
  }
  if (!best) return original
  return mustReencode || best.size < original.size ? best : original
}

export interface ImageChoice {
  taken: File[]
  refused: string[]
  overLimit: boolean
}

/** The chosen files that are images and fit beside the ones held; non-images are named for the message. */
export function chooseMemoImages(files: readonly File[], held: number): ImageChoice {
  const images = files.filter((f) => f.type.startsWith('image/'))
  const refused = files.filter((f) => !f.type.startsWith('image/')).map((f) => f.name)
  const free = Math.max(0, MEMO_IMAGES_MAX - held)
  return { taken: images.slice(0, free), refused, overLimit: images.length > free }
}

/** Draws the image at its re-encoded size and returns the smallest JPEG, or the file itself. */
export async function reencodeImage(file: File): Promise<File> {
  const bitmap = await createImageBitmap(file)
  const size = reencodedSize(bitmap.width, bitmap.height)
  const resized = size.width !== bitmap.width || size.height !== bitmap.height
  const canvas = document.createElement('canvas')
  canvas.width = size.width
  canvas.height = size.height
  canvas.getContext('2d')?.drawImage(bitmap, 0, 0, size.width, size.height)
  bitmap.close()
  const encode = (quality: number) => new Promise<Blob | null>((resolve) => canvas.toBlob(resolve, 'image/jpeg', quality))
  // A picture over the side limit always goes redrawn, so no upload is larger than 2048 px.
  const best = await smallestEncoding(file, encode, resized)
  if (best === file) return file
  return new File([best], `${file.name.replace(/\.[^.]+$/, '')}.jpg`, { type: 'image/jpeg', lastModified: Date.now() })
}
