// A title split around each case-insensitive, literal occurrence of the query. The pieces are
// rendered as text nodes, so the raw title is matched and nothing in it is read as markup.

export interface HighlightPiece {
  text: string
  mark: boolean
}

const REGEX_SPECIAL = /[.*+?^${}()|[\]\\]/g

export function highlightPieces(title: string, query: string): HighlightPiece[] {
  const needle = query.trim()
  if (!needle || !title) return title ? [{ text: title, mark: false }] : []
  const pattern = new RegExp(needle.replace(REGEX_SPECIAL, '\\$&'), 'gi')
  const pieces: HighlightPiece[] = []
  let last = 0
  for (const match of title.matchAll(pattern)) {
    const at = match.index ?? 0
    if (at > last) pieces.push({ text: title.slice(last, at), mark: false })
    pieces.push({ text: match[0], mark: true })
    last = at + match[0].length
  }
  if (last < title.length) pieces.push({ text: title.slice(last), mark: false })
  return pieces
}
