// The read-only tree chart's data: "我的标签" at the centre, then the roots and their levels.
import { escapeHtml } from '@/features/analytics/hub/hubFindings'

export interface MindMapTag {
  primary: string
  secondary?: string
  tertiary?: string
  full: string
}

export interface MindNode {
  name: string
  path: string
  value: number
  itemStyle: { color: string; borderColor?: string }
  children: MindNode[]
}

export const MIND_PALETTE = ['#1f77b4', '#ff7f0e', '#2ca02c', '#d62728', '#9467bd', '#8c564b', '#e377c2', '#7f7f7f', '#bcbd22', '#17becf']

/** Each channel moved towards white: c + (255 − c) × (1 − f). */
export function lighten(hex: string, f: number): string {
  const m = /^#([0-9a-f]{6})$/i.exec(hex)
  if (!m) return hex
  const channels = [0, 2, 4].map((i) => parseInt(m[1]!.slice(i, i + 2), 16))
  return `#${channels.map((c) => Math.round(c + (255 - c) * (1 - f)).toString(16).padStart(2, '0')).join('')}`
}

const levelsOf = (t: MindMapTag) => [t.primary, t.secondary, t.tertiary].filter((l): l is string => !!l && l.trim() !== '')

export function mindMapTree(tags: readonly MindMapTag[], colours: Record<string, string>): MindNode {
  const counts = new Map<string, number>()
  const order: string[][] = []
  for (const tag of tags) {
    const levels = levelsOf(tag)
    levels.forEach((_, i) => {
      const path = levels.slice(0, i + 1).join('/')
      if (!counts.has(path)) order.push(levels.slice(0, i + 1))
      counts.set(path, (counts.get(path) ?? 0) + 1)
    })
  }
  const root: MindNode = { name: '我的标签', path: '', value: counts.size, itemStyle: { color: '#ffffff', borderColor: '#333333' }, children: [] }
  const byPath = new Map<string, MindNode>([['', root]])
  for (const levels of order) {
    const path = levels.join('/')
    const parent = byPath.get(levels.slice(0, -1).join('/'))!
    const depth = levels.length
    const rootColour = byPath.get(levels[0]!)?.itemStyle.color
    const colour = colours[path]
      ?? (depth > 1 && rootColour ? lighten(rootColour, depth === 2 ? 0.8 : 0.6) : MIND_PALETTE[parent.children.length % MIND_PALETTE.length]!)
    const node: MindNode = { name: levels.at(-1)!, path, value: counts.get(path)!, itemStyle: { color: colour }, children: [] }
    parent.children.push(node)
    byPath.set(path, node)
  }
  return root
}

/** ECharts shows a formatter's string as HTML: the name is escaped. */
export function mindTooltip(node: { name: string; path: string; value: number }): string {
  const label = node.path === '' ? '标签类别数' : '使用次数'
  return `<b>${escapeHtml(node.name)}</b><br/>${label}: ${node.value}`
}
