import { describe, expect, it } from 'vitest'
import { chooseMemoImages, nextQuality, reencodedSize, smallestEncoding } from './imageReencode'

const KB = 1024
const blob = (bytes: number) => new Blob([new Uint8Array(bytes)])

describe('quick-input image re-encoding', () => {
  it.each([
    [6000, 3000, 2048, 1024],
    [1000, 3000, 683, 2048],
    [1200, 800, 1200, 800],
  ])('%i × %i fits as %i × %i', (w, h, width, height) => {
    expect(reencodedSize(w, h)).toEqual({ width, height })
  })

  it('steps the quality down faster for large results, never below 0.3', () => {
    expect(nextQuality(0.92, 9000 * KB)).toBeCloseTo(0.644)
    expect(nextQuality(0.92, 5000 * KB)).toBeCloseTo(0.782)
    expect(nextQuality(0.35, 9000 * KB)).toBe(0.3)
  })

  it('stops at the first result within 4096 KB and keeps it when smaller than the original', async () => {
    const qualities: number[] = []
    const sizes = [9000, 6000, 3000, 1000]
    const best = await smallestEncoding(blob(12000 * KB), async (q) => {
      qualities.push(q)
      return blob(sizes[qualities.length - 1]! * KB)
    })
    expect(best.size).toBe(3000 * KB)
    expect(qualities).toHaveLength(3)
  })

  it('keeps the original when no encoding is smaller, unless the picture had to shrink', async () => {
    const original = blob(100 * KB)
    expect(await smallestEncoding(original, async () => blob(200 * KB))).toBe(original)
    expect((await smallestEncoding(original, async () => blob(200 * KB), true)).size).toBe(200 * KB)
  })

  it('tries at most eight qualities', async () => {
    let tries = 0
    await smallestEncoding(blob(50000 * KB), async () => {
      tries++
      return blob(40000 * KB)
    })
    expect(tries).toBeLessThanOrEqual(8)
  })

  it('takes images into the free slots and names the refused files', () => {
    const file = (name: string, type: string) => new File(['x'], name, { type })
    const choice = chooseMemoImages([file('a.png', 'image/png'), file('b.txt', 'text/plain'), file('c.jpg', 'image/jpeg')], 5)
    expect(choice.taken.map((f) => f.name)).toEqual(['a.png'])
    expect(choice.refused).toEqual(['b.txt'])
    expect(choice.overLimit).toBe(true)
  })
})
