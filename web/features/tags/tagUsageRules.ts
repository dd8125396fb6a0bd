// Tag states by last use, the tidy suggestions and the health score: local rules, no AI.
import type { TagTreeNode } from './registryTree'

export interface TagUse {
  count180: number
  count365: number
  /** Epoch ms; 0 for never. */
  lastUsed: number
  weeks: number[]
}

export type TagState = 'a' | 's' | 'z'

export const STATE_TEXT: Record<TagState, string> = { a: '近 14 天用过', s: '90 天内', z: '90 天以上没用（变灰）' }
export const STATE_NAME: Record<TagState, string> = { a: '活跃', s: '稳定', z: '待整理' }

const DAY_MS = 86_400_000
export const NEVER_USED: TagUse = { count180: 0, count365: 0, lastUsed: 0, weeks: Array(12).fill(0) }

export const useOf = (usage: Record<string, TagUse>, path: string): TagUse => usage[path] ?? NEVER_USED

export function tagState(use: TagUse, now: number): TagState {
  if (!use.lastUsed) return 'z'
  const days = (now - use.lastUsed) / DAY_MS
  return days <= 14 ? 'a' : days <= 90 ? 's' : 'z'
}

/** "今天", "昨天", "n 天前" under 30 days, whole 30-day months under a year, else years; "—" for never. */
export function lastUsedText(lastUsed: number, now: number): string {
  if (!lastUsed) return '—'
  const days = Math.max(0, Math.floor((now - lastUsed) / DAY_MS))
  if (days === 0) return '今天'
  if (days === 1) return '昨天'
  if (days < 30) return `${days} 天前`
  if (days < 365) return `${Math.floor(days / 30)} 个月前`
  return `${Math.floor(days / 365)} 年前`
}

export const DUP_IGNORED_KEY = 'bv-tag-dup-ignored'

/** Nodes of any level sharing a lower-cased name, groups of two or more, largest first, ignored ones left out. */
export function sameNameGroups(nodes: readonly TagTreeNode[], ignored: readonly string[] = []): TagTreeNode[][] {
  const groups = new Map<string, TagTreeNode[]>()
  for (const n of nodes) {
    const key = n.name.toLowerCase()
    groups.set(key, [...(groups.get(key) ?? []), n])
  }
  return [...groups.values()]
    .filter((g) => g.length >= 2 && !ignored.includes(groupKey(g)))
    .sort((a, b) => b.length - a.length)
}

export const groupKey = (group: readonly TagTreeNode[]) => group.map((n) => n.path).join('|')

/** Roots whose name matches a deeper node of another root: "may mean the same direction"; at most 12 pairs. */
export function rootOverlaps(roots: readonly TagTreeNode[], nodes: readonly TagTreeNode[]): { root: string; path: string }[] {
  const pairs: { root: string; path: string }[] = []
  const seen = new Set<string>()
  for (const root of roots) {
    const name = root.name.toLowerCase()
    for (const n of nodes) {
      if (n.level === 1 || n.path.startsWith(`${root.path}/`)) continue
      const other = n.name.toLowerCase()
      if (other !== name && !other.includes(name) && !name.includes(other)) continue
      const key = `${root.path}≈${n.path}`
      if (seen.has(key)) continue
      seen.add(key)
      pairs.push({ root: root.name, path: n.path })
      if (pairs.length === 12) return pairs
    }
  }
  return pairs
}

export interface TagHealth {
  hierarchy: number
  stillUsed: number
  unique: number
  score: number
}

export function tagHealth(paths: readonly string[], nodes: readonly TagTreeNode[], states: (path: string) => TagState): TagHealth {
  const pct = (n: number) => (paths.length ? Math.round((n / paths.length) * 100) : 0)
  const hierarchy = pct(paths.filter((p) => p.includes('/')).length)
  const stillUsed = pct(paths.filter((p) => states(p) !== 'z').length)
  const repeats = sameNameGroups(nodes).reduce((s, g) => s + g.length - 1, 0)
  const unique = nodes.length ? Math.round((1 - repeats / nodes.length) * 100) : 100
  return { hierarchy, stillUsed, unique, score: Math.round(hierarchy * 0.3 + stillUsed * 0.4 + unique * 0.3) }
}

/** Registry paths in state z that are not archived. */
export function idlePaths(paths: readonly string[], archived: ReadonlySet<string>, states: (path: string) => TagState): string[] {
  return paths.filter((p) => states(p) === 'z' && !archived.has(p))
}

/** How many tidy categories have something: same names, long unused, overlapping roots, untagged records. */
export function tidyCategoryCount(counts: readonly number[]): number {
  return counts.filter((n) => n > 0).length
}
