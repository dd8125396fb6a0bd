// Inline markup a catalogue text may carry (bold, emphasis, marks, icon elements), as it must match
// between a translation and its source: the tags with their counts, icons told apart by their class.
const TAG = /<(\/?)([a-z][a-z0-9]*)\b([^>]*)>/gi

/** The text's tags, sorted: `b`, `/b`, `i.bi bi-hash`, …; an empty list for plain text. */
export function inlineMarkupOf(text: string): string[] {
  const tags: string[] = []
  for (const [, closing, name, attributes] of text.matchAll(TAG)) {
    const icon = /\bclass\s*=\s*"([^"]*)"/.exec(attributes!)?.[1]
    tags.push(`${closing}${name!.toLowerCase()}${!closing && icon ? `.${icon.trim()}` : ''}`)
  }
  return tags.sort()
}
