import { describe, expect, it } from 'vitest'
import { highlightPieces } from './searchHighlight'

const marked = (title: string, query: string) =>
  highlightPieces(title, query)
    .map((p) => (p.mark ? `[${p.text}]` : p.text))
    .join('')

describe('highlightPieces', () => {
  it.each([
    ['every "a" and "A", the ampersand untouched', 'A&B a', 'a', '[A]&B [a]'],
    ['nothing inside an escaped form', 'A&B a', 'amp', 'A&B a'],
    ['a dot is literal', 'a.b axb', '.', 'a[.]b axb'],
    ['a dotted query is literal', 'a.b axb', 'a.b', '[a.b] axb'],
    ['markup stays text', '<b>x</b>', '<b>', '[<b>]x</b>'],
    ['the query is trimmed', '写周报', ' 周报 ', '写[周报]'],
    ['no query', '写周报', '  ', '写周报'],
  ])('%s', (_name, title, query, result) => {
    expect(marked(title, query)).toBe(result)
  })

  it('keeps the title’s own letters in the marks', () => {
    expect(highlightPieces('A&B a', 'a')).toEqual([
      { text: 'A', mark: true },
      { text: '&B ', mark: false },
      { text: 'a', mark: true },
    ])
  })
})
