import { describe, expect, it } from 'vitest'
import { markupPrefix, visibleLength } from './typedMarkup'

describe('typed markup', () => {
  const text = 'You worked <em>9 h</em> less, <mark>Wed</mark> best'

  it('counts only the characters a reader sees', () => {
    expect(visibleLength(text)).toBe('You worked 9 h less, Wed best'.length)
    expect(visibleLength('1&amp;2<br>')).toBe(3)
    expect(visibleLength('')).toBe(0)
  })

  it.each([
    [0, ''],
    [11, 'You worked '],
    [12, 'You worked <em>9</em>'],
    [14, 'You worked <em>9 h</em>'],
    [22, 'You worked <em>9 h</em> less, <mark>W</mark>'],
    [99, text],
  ])('closes the tags still open after %i characters', (visible, expected) => {
    expect(markupPrefix(text, visible)).toBe(expected)
  })

  it('keeps nested tags, entities and line breaks whole', () => {
    expect(markupPrefix('<b>a<small>bc</small></b>', 2)).toBe('<b>a<small>b</small></b>')
    expect(markupPrefix('a&amp;b', 2)).toBe('a&amp;')
    expect(markupPrefix('a<br>b', 1)).toBe('a')
    expect(markupPrefix('a<br>b', 2)).toBe('a<br>b')
  })
})
