// Splits a text at each literal, case-insensitive occurrence of a keyword; the view renders the marked
// pieces as <mark> nodes, so no piece is ever read as markup.
export interface TextPiece {
  text: string
  mark: boolean
}

export function highlightPieces(text: string, keyword: string): TextPiece[] {
  const needle = keyword.trim().toLowerCase()
  if (!needle) return text ? [{ text, mark: false }] : []
  const lower = text.toLowerCase()
  const pieces: TextPiece[] = []
  let from = 0
  for (let at = lower.indexOf(needle); at !== -1; at = lower.indexOf(needle, at + needle.length)) {
    if (at > from) pieces.push({ text: text.slice(from, at), mark: false })
    pieces.push({ text: text.slice(at, at + needle.length), mark: true })
    from = at + needle.length
  }
  if (from < text.length) pieces.push({ text: text.slice(from), mark: false })
  return pieces
}
