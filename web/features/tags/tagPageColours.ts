// The tag page's colours: a path's own, else its root's, else the palette at the root's place.

export const PAGE_PALETTE = ['#5b5bd6', '#9b6ad8', '#d06aa0', '#e0703e', '#d39a2c', '#3fbf7f', '#2bb3a3', '#4f8fd6', '#7a8a99']

export function pageColour(path: string, own: Record<string, string>, roots: readonly string[]): string {
  if (own[path]) return own[path]!
  const root = path.split('/')[0]!
  if (own[root]) return own[root]!
  const at = roots.indexOf(root)
  return PAGE_PALETTE[(at < 0 ? 0 : at) % PAGE_PALETTE.length]!
}
