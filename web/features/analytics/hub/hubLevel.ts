// One level of "时间去哪了": the items under the drill path, with the small ones folded.
import '../analyticsTexts'
import { appI18n } from '@/core/i18n/appI18n'
import { catalogueLabels } from '@/core/i18n/catalogueLabels'
import type { TagNode, TagTree } from '../analyticsTypes'
import { childColour, rootColour } from './hubColours'

export interface DonutItem {
  /** Name. */
  k: string
  /** Minutes. */
  v: number
  /** Share of the level's total, 0..1. */
  p: number
  /** Colour. */
  c: string
  /** Whether it cannot be opened further. */
  leaf: boolean
  /** The folded small items, when this is "其他 n 项". */
  other?: DonutItem[]
  count: number
  /** Minutes of the previous period (first level only). */
  before?: number
}

export const UNSPLIT = '未细分'
export const SMALL_SHARE = 0.03
export const MAX_DRILL = 2

/** The node the path leads to; null when the path left the tree. */
export function nodeAt(tree: TagTree, path: readonly string[]): { children: TagTree; direct: number } | null {
  let children = tree
  let direct = 0
  for (const name of path) {
    const node: TagNode | undefined = children[name]
    if (!node) return null
    children = node.children ?? {}
    direct = node.direct ?? 0
  }
  return { children, direct }
}

export const rankedRoots = (tree: TagTree): string[] =>
  Object.entries(tree).sort((a, b) => b[1].minutes - a[1].minutes).map(([name]) => name)

export interface LevelOptions {
  colours: Record<string, string>
  comparePrimary?: Record<string, number>
  expanded: boolean
}

export function levelItems(tree: TagTree, path: readonly string[], options: LevelOptions): DonutItem[] {
  const at = nodeAt(tree, path)
  if (!at) return []
  const entries = Object.entries(at.children).map(([name, node]) => ({
    name, minutes: node.minutes, count: node.count, hasChildren: Object.keys(node.children ?? {}).length > 0,
  }))
  if (entries.length > 0 && at.direct > 0 && path.length > 0) {
    entries.push({ name: UNSPLIT, minutes: at.direct, count: 0, hasChildren: false })
  }
  entries.sort((a, b) => b.minutes - a.minutes)
  const total = entries.reduce((sum, e) => sum + e.minutes, 0)
  const roots = rankedRoots(tree)
  const rootOf = path.length > 0 ? rootColour(path[0]!, roots, options.colours) : ''
  const items: DonutItem[] = entries.map((e, rank) => {
    const fullPath = [...path, e.name].join('/')
    const own = path.length > 0 ? options.colours[fullPath] : undefined
    const item: DonutItem = {
      k: e.name,
      v: e.minutes,
      p: total > 0 ? e.minutes / total : 0,
      c: path.length === 0 ? rootColour(e.name, roots, options.colours) : own ?? childColour(rootOf, rank, entries.length),
      leaf: !e.hasChildren || path.length >= MAX_DRILL,
      count: e.count,
    }
    if (path.length === 0) item.before = options.comparePrimary?.[e.name] ?? 0
    return item
  })
  if (options.expanded) return items
  const small = items.filter((i) => i.p < SMALL_SHARE)
  if (small.length < 2) return items
  const other: DonutItem = {
    k: appI18n.global.t('analytics1014.overview.otherItems', { count: small.length }),
    v: small.reduce((s, i) => s + i.v, 0),
    p: small.reduce((s, i) => s + i.p, 0),
    c: 'var(--bv-app-ink-3, #8a8f98)',
    leaf: true,
    other: small,
    count: small.reduce((s, i) => s + i.count, 0),
  }
  return [...items.filter((i) => i.p >= SMALL_SHARE), other]
}

const LEVELS = ['first', 'second', 'third'] as const
const levelNames = catalogueLabels('analytics1014.overview.levels', LEVELS)

/** The name of a drill depth (0 the root tags). */
export const levelName = (depth: number): string => levelNames[LEVELS[Math.min(depth, LEVELS.length - 1)]!]
