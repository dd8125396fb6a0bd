// Default colours for root tags that the user has not coloured.

export const TAG_COLOR_PALETTE = [
  '#1f77b4', '#ff7f0e', '#2ca02c', '#d62728', '#9467bd',
  '#8c564b', '#e377c2', '#7f7f7f', '#bcbd22', '#17becf',
] as const

/**
 * Palette colours for the uncoloured roots among `tags`. Roots are sorted by code unit and a
 * root takes the palette entry of its position, counting the roots that already have a colour,
 * so a root keeps the same default however the others were coloured.
 */
export function defaultRootColors(tags: readonly string[], existing: Readonly<Record<string, string>>): Record<string, string> {
  const roots = [...new Set(tags.map((tag) => tag.split('/')[0] ?? '').filter((root) => root !== ''))]
  roots.sort((a, b) => (a < b ? -1 : a > b ? 1 : 0))
  const added: Record<string, string> = {}
  roots.forEach((root, i) => {
    if (!existing[root]) added[root] = TAG_COLOR_PALETTE[i % TAG_COLOR_PALETTE.length]!
  })
  return added
}
