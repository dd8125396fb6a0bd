import { describe, expect, it } from 'vitest'
import { compressUploadImage, fitWithin, imageForUpload, type ImageEncoder } from './uploadImageCompression'

const KB = 1024

/** An encoder that answers each quality with the next size of the list and remembers the qualities. */
function encoderOf(sizesKb: number[]): { encoder: ImageEncoder; qualities: number[] } {
  const qualities: number[] = []
  const encoder: ImageEncoder = async () => async (quality) => {
    qualities.push(quality)
    const kb = sizesKb[Math.min(qualities.length - 1, sizesKb.length - 1)]!
    return new Blob([new Uint8Array(kb * KB)], { type: 'image/jpeg' })
  }
  return { encoder, qualities }
}

const original = (kb: number) => new File([new Uint8Array(kb * KB)], 'photo.png', { type: 'image/png' })

describe('compressUploadImage', () => {
  it.each([
    ['over 8 MB first goes down by 0.7', [9000, 3000], [0.92, 0.644]],
    ['between 4 and 8 MB goes down by 0.85', [5000, 3000], [0.92, 0.782]],
    ['small enough at once stops', [1000], [0.92]],
  ])('%s', async (_name, sizes, expected) => {
    const { encoder, qualities } = encoderOf(sizes)
    await compressUploadImage(original(20000), encoder)
    expect(qualities).toHaveLength(expected.length)
    qualities.forEach((q, i) => expect(q).toBeCloseTo(expected[i]!, 6))
  })

  it('stops at the quality floor and keeps the smallest encoding of all rounds', async () => {
    const { encoder, qualities } = encoderOf([9000, 6000, 5000, 7000, 6500, 6400, 6300, 6200])
    const file = await compressUploadImage(original(20000), encoder)
    expect(qualities.at(-1)).toBe(0.3)
    expect(Math.min(...qualities)).toBe(0.3)
    expect(file.size).toBe(5000 * KB)
    expect(file).toMatchObject({ name: 'photo.png', type: 'image/jpeg' })
  })

  it.each([
    ['smaller: the JPEG', 20000, [1000], 'image/jpeg'],
    ['not smaller: the original', 500, [1000], 'image/png'],
  ])('uploads the compressed file only when %s', async (_name, kb, sizes, type) => {
    expect((await imageForUpload(original(kb), encoderOf(sizes).encoder)).type).toBe(type)
  })

  it('uploads the original when compression fails', async () => {
    const failing: ImageEncoder = async () => { throw new Error('图片加载失败') }
    expect((await imageForUpload(original(10), failing)).type).toBe('image/png')
  })

  it.each([[6000, 3000, 2048, 1024], [3000, 6000, 1024, 2048], [800, 600, 800, 600]])('fits %ix%i into %ix%i', (w, h, fw, fh) => {
    expect(fitWithin(w, h)).toEqual({ width: fw, height: fh })
  })
})
