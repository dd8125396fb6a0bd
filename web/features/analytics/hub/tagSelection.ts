// The tags tab's selection: a path of up to three names from the query, else the largest root tag.
import type { TagTree } from '../analyticsTypes'
import { UNTAGGED } from './hubColours'
import { rankedRoots } from './hubLevel'

export const MAX_TAG_DEPTH = 3

export const tagChips = (tree: TagTree): string[] => rankedRoots(tree).filter((t) => t !== UNTAGGED)

export function initialSelection(query: string | undefined, tree: TagTree): string[] {
  const fromQuery = (query ?? '').split('/').map((l) => l.trim()).filter(Boolean).slice(0, MAX_TAG_DEPTH)
  if (fromQuery.length > 0) return fromQuery
  const first = tagChips(tree)[0]
  return first ? [first] : []
}

/** x and y of each week on the 680 × 210 trend line. */
export function trendPoints(minutes: readonly number[]): { x: number; y: number }[] {
  const n = minutes.length
  const max = Math.max(60, ...minutes)
  return minutes.map((m, k) => ({ x: 40 + (k * 600) / Math.max(1, n - 1), y: 180 - (m / max) * 150 }))
}
