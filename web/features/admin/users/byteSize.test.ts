import { describe, expect, it } from 'vitest'
import { formatBytes } from './byteSize'

describe('formatBytes', () => {
  it.each([
    [0, '0 B'],
    [NaN, '0 B'],
    [1023, '1023 B'],
    [1024, '1 KB'],
    [1536, '1.5 KB'],
    [1024 + 5, '1 KB'],
    [1234567, '1.18 MB'],
    [1024 ** 3 * 2.345, '2.35 GB'],
    [1024 ** 5 * 3, '3072 TB'],
  ])('%d bytes → %s', (bytes, text) => {
    expect(formatBytes(bytes)).toBe(text)
  })
})
