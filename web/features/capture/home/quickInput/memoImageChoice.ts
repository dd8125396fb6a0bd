// The quick input takes at most six images per save; the upload compression is shared with the reviews.

export const MEMO_IMAGES_MAX = 6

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
