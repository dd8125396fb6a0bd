import { describe, expect, it } from 'vitest'
import type { ImageEncoder } from '@/core/media/uploadImageCompression'
import { compressFeedbackImage, feedbackImageSize } from './compressFeedbackImage'

describe('feedbackImageSize', () => {
  it.each([
    [3000, 2000, 1920, 1280],
    [1000, 3000, 360, 1080],
    [1500, 1500, 1080, 1080],
    [1900, 1200, 1710, 1080],
    [1920, 1080, 1920, 1080],
    [800, 600, 800, 600],
    [4000, 100, 1920, 48],
  ])('%i × %i → %i × %i', (w, h, width, height) => {
    expect(feedbackImageSize(w, h)).toEqual({ width, height })
  })
})

describe('compressFeedbackImage', () => {
  it('draws once at the feedback size and encodes a JPEG at 0.8 under the chosen name', async () => {
    const qualities: number[] = []
    let drawn: { width: number; height: number } | undefined
    const encoder: ImageEncoder = async (_file, fit) => {
      drawn = fit(3000, 2000)
      return async (quality) => (qualities.push(quality), new Blob(['jpeg']))
    }
    const made = await compressFeedbackImage(new File(['png'], 'shot.png', { type: 'image/png', lastModified: 1 }), encoder)
    expect(drawn).toEqual({ width: 1920, height: 1280 })
    expect(qualities).toEqual([0.8])
    expect(made).toMatchObject({ name: 'shot.png', type: 'image/jpeg', size: 4 })
    expect(made.lastModified).toBeGreaterThan(1)
  })
})
