// The typing demos type texts that carry inline markup (<em>, <mark>, <b>, <small>). A half-typed
// text shows its first visible characters, with every tag it opened closed again, so it stays
// well formed while it grows.

const TOKEN = /<\/?([a-z][a-z0-9]*)[^>]*>|&(?:[a-z]+|#\d+);|[\s\S]/giu
const VOID = new Set(['br', 'wbr', 'img', 'hr'])

interface Token {
  text: string
  /** The tag's name for an opening tag, "/name" for a closing one; none for a visible character. */
  tag?: string
}

function tokens(html: string): Token[] {
  return [...html.matchAll(TOKEN)].map(([text, name]) => {
    if (!name) return { text }
    const lower = name.toLowerCase()
    return { text, tag: text.startsWith('</') ? `/${lower}` : lower }
  })
}

/** How many characters the text shows once the markup is taken away. */
export function visibleLength(html: string): number {
  return tokens(html).filter((token) => token.tag === undefined).length
}

/** The text up to its `visible`-th shown character, with the tags still open at that point closed. */
export function markupPrefix(html: string, visible: number): string {
  const open: string[] = []
  let shown = 0
  let out = ''
  for (const token of tokens(html)) {
    // Past the last shown character only closing tags still count.
    if (shown === visible && !token.tag?.startsWith('/')) break
    if (token.tag === undefined) {
      shown += 1
    } else if (token.tag.startsWith('/')) {
      if (open.at(-1) === token.tag.slice(1)) open.pop()
    } else if (!VOID.has(token.tag)) {
      open.push(token.tag)
    }
    out += token.text
  }
  return out + open.reverse().map((name) => `</${name}>`).join('')
}
