// Colours of the hub's tags: the user's own, else a palette place by the tag's rank in the period.

export const HUB_PALETTE = ['#5b5bd6', '#d06aa0', '#2bb3a3', '#e08a5c', '#d39a2c', '#9b6ad8', '#3fbf7f', '#4f8fd6', '#c96b6b', '#7a8a99']
export const UNTAGGED = '未分类'
export const UNTAGGED_COLOUR = 'var(--bv-app-ink-3, #8a8f98)'
const SURFACE = 'var(--bv-app-surface, #ffffff)'

/** A root tag's colour; `ranked` lists the period's roots by minutes, largest first. */
export function rootColour(tag: string, ranked: readonly string[], own: Record<string, string>): string {
  if (own[tag]) return own[tag]!
  if (tag === UNTAGGED) return UNTAGGED_COLOUR
  const rank = ranked.indexOf(tag)
  return HUB_PALETTE[(rank >= 0 ? rank : tag.length) % HUB_PALETTE.length]!
}

/** A level below the root: the root's colour paling towards the surface with the item's rank r of n. */
export function childColour(root: string, rank: number, count: number): string {
  const share = 100 - Math.round((rank / Math.max(count, 2)) * 62)
  return `color-mix(in srgb, ${root} ${share}%, ${SURFACE})`
}
