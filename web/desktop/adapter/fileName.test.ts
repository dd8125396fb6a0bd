import { describe, expect, it } from 'vitest'
import { extensionOf, sanitizeFileName } from './fileName'

describe('the offered file name', () => {
  const emojiAtTheCut = `${'a'.repeat(179)}😀`
  it.each([
    ['an empty name takes the default', '', '溪笺导出'],
    ['a missing name takes the default', null, '溪笺导出'],
    ['unsafe characters become "_"', 'a/b:c.csv', 'a_b_c.csv'],
    ['all nine and control characters', '<>:"/\\|?*\u0001\u001f.md', '___________.md'],
    ['a long name keeps 180 units', 'x'.repeat(200), 'x'.repeat(180)],
    ['an emoji split by the cut is dropped whole', emojiAtTheCut, 'a'.repeat(179)],
    ['an emoji that fits stays', `${'a'.repeat(178)}😀`, `${'a'.repeat(178)}😀`],
  ])('%s', (_name, name, expected) => {
    expect(sanitizeFileName(name)).toBe(expected)
  })

  it('never leaves a lone surrogate', () => {
    const name = sanitizeFileName(emojiAtTheCut)
    expect(name.length).toBe(179)
    expect(encodeURIComponent(name)).toBe('a'.repeat(179))
  })

  it.each([
    ['r.csv', 'csv'],
    ['archive.tar.gz', 'gz'],
    ['README', null],
    ['trailing.', null],
  ])('%s has extension %s', (name, extension) => {
    expect(extensionOf(name)).toBe(extension)
  })
})
