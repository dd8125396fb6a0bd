// The tag registry as a tree, and the rules of creating, moving, renaming and merging its paths.

export const MAX_LEVELS = 3

export interface TagTreeNode {
  name: string
  path: string
  level: 1 | 2 | 3
  children: TagTreeNode[]
}

/** Trimmed levels joined by "/", empty levels dropped; null when nothing is left. */
export function normalisePath(text: string): string | null {
  const levels = text.split('/').map((l) => l.trim()).filter(Boolean)
  return levels.length ? levels.join('/') : null
}

export const levelsOf = (path: string) => path.split('/')

/** Every proper ancestor of a path, top first. */
export function ancestorsOf(path: string): string[] {
  const levels = levelsOf(path)
  return levels.slice(0, -1).map((_, i) => levels.slice(0, i + 1).join('/'))
}

/** The registry's paths normalised, cut to three levels, without repeats, in order. */
export function registryPaths(customTags: readonly string[]): string[] {
  const seen = new Set<string>()
  for (const tag of customTags) {
    const path = normalisePath(tag)
    if (path) seen.add(levelsOf(path).slice(0, MAX_LEVELS).join('/'))
  }
  return [...seen]
}

/** Each prefix of a path is a node; roots in order of first appearance. */
export function buildTagTree(paths: readonly string[]): TagTreeNode[] {
  const roots: TagTreeNode[] = []
  const byPath = new Map<string, TagTreeNode>()
  for (const path of paths) {
    const levels = levelsOf(path)
    let siblings = roots
    levels.forEach((name, i) => {
      const at = levels.slice(0, i + 1).join('/')
      let node = byPath.get(at)
      if (!node) {
        node = { name, path: at, level: (i + 1) as 1 | 2 | 3, children: [] }
        byPath.set(at, node)
        siblings.push(node)
      }
      siblings = node.children
    })
  }
  return roots
}

export function flattenTree(roots: readonly TagTreeNode[]): TagTreeNode[] {
  const out: TagTreeNode[] = []
  const walk = (nodes: readonly TagTreeNode[]) => nodes.forEach((n) => { out.push(n); walk(n.children) })
  walk(roots)
  return out
}

export const isBelow = (path: string, ancestor: string) => path.startsWith(`${ancestor}/`)

/** Levels of the deepest registry path below `path`, counted from it (0 when it has none). */
export function depthBelow(path: string, paths: readonly string[]): number {
  const own = levelsOf(path).length
  return paths.filter((p) => isBelow(p, path)).reduce((deepest, p) => Math.max(deepest, levelsOf(p).length - own), 0)
}

/** What creating a path says: an error, or the paths to add (its missing ancestors and itself). */
export function createCheck(text: string, existing: readonly string[]): { error: string } | { path: string; add: string[] } | null {
  const path = normalisePath(text)
  if (!path) return null
  if (levelsOf(path).length > MAX_LEVELS) return { error: '标签最多三级' }
  if (existing.includes(path)) return { error: `“${path}”已经存在` }
  const add = [...ancestorsOf(path), path].filter((p) => !existing.includes(p))
  return { path, add }
}

/** Why a move, rename or merge cannot go ahead; null when it may be previewed; "same" when nothing changes. */
export function moveProblem(oldPath: string, newPath: string, merge: boolean, paths: readonly string[]): string | null | 'same' {
  if (oldPath === newPath) return 'same'
  if (isBelow(newPath, oldPath)) return '不能移到自己的下级里'
  if (levelsOf(newPath).length + depthBelow(oldPath, paths) > MAX_LEVELS) return '移动后会超过三级'
  if (!merge && paths.includes(newPath)) return `“${newPath}”已经存在，可以用“合并”`
  return null
}

/** The renamed path: only the last level changes; every "/" of the new name is dropped. */
export function renamedPath(path: string, name: string): string | null {
  const clean = name.trim().replaceAll('/', '')
  if (!clean) return null
  const next = [...levelsOf(path).slice(0, -1), clean].join('/')
  return next === path ? null : next
}

const parentOf = (path: string) => levelsOf(path).slice(0, -1).join('/')

/** Where a node may move: not itself, not below it, not its parent, and its subtree still fits in three levels. */
export function moveTargets(node: TagTreeNode, all: readonly TagTreeNode[], paths: readonly string[]): TagTreeNode[] {
  const height = depthBelow(node.path, paths) + 1
  return all.filter((t) => t.path !== node.path && !isBelow(t.path, node.path) && t.path !== parentOf(node.path)
    && t.level + height <= MAX_LEVELS)
}

/** What a node may merge into: not itself, below or above; same names first, then by use; at most 40. */
export function mergeCandidates(node: TagTreeNode, all: readonly TagTreeNode[], uses: (path: string) => number): TagTreeNode[] {
  const key = node.name.toLowerCase()
  return all
    .filter((t) => t.path !== node.path && !isBelow(t.path, node.path) && !isBelow(node.path, t.path))
    .sort((a, b) => Number(b.name.toLowerCase() === key) - Number(a.name.toLowerCase() === key) || uses(b.path) - uses(a.path))
    .slice(0, 40)
}
