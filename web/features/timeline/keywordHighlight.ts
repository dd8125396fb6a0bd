// Splits a text at each literal, case-insensitive occurrence of a keyword; the view renders the marked
// pieces as <mark> nodes, so no piece is ever read as markup.
export interface TextPiece {
  text: string
  mark: boolean
}

const REGEX_SPECIALS = /[.*+?^${}()|[\]\\]/g

export function highlightPieces(text: string, keyword: string): TextPiece[] {
  const needle = keyword.trim()
  if (!needle) return text ? [{ text, mark: false }] : []
  // Matching in the text itself keeps the pieces' bounds where lower-casing would change a length ("İ").
  const pattern = new RegExp(needle.replace(REGEX_SPECIALS, '\\$&'), 'giu')
  const pieces: TextPiece[] = []
  let from = 0
  for (const match of text.matchAll(pattern)) {
    if (match.index > from) pieces.push({ text: text.slice(from, match.index), mark: false })
    pieces.push({ text: match[0], mark: true })
    from = match.index + match[0].length
  }
  if (from < text.length) pieces.push({ text: text.slice(from), mark: false })
  return pieces
}
