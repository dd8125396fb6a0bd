import { describe, expect, it } from 'vitest'
import { chooseMemoImages } from './memoImageChoice'

describe('quick-input images', () => {
  it('takes images into the free slots and names the refused files', () => {
    const file = (name: string, type: string) => new File(['x'], name, { type })
    const choice = chooseMemoImages([file('a.png', 'image/png'), file('b.txt', 'text/plain'), file('c.jpg', 'image/jpeg')], 5)
    expect(choice.taken.map((f) => f.name)).toEqual(['a.png'])
    expect(choice.refused).toEqual(['b.txt'])
    expect(choice.overLimit).toBe(true)
  })
})
