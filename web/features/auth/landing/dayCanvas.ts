// The day canvas's layout: hour range, ghost gaps and side figures, from the demo's blocks.
import { DAY_END, type DemoBlock, type Kind } from './landingInterpreter'

export const HOUR_PX = 28
const GAP_MIN = 60
const AWAKE_MIN = 960

export function hourRange(blocks: readonly DemoBlock[]): { first: number; last: number } {
  const first = Math.min(7, ...blocks.map((b) => Math.floor(b.start / 60)))
  const last = Math.max(21, ...blocks.map((b) => Math.ceil(b.end / 60)))
  return { first, last }
}

export type CanvasItem = { kind: 'block'; block: DemoBlock } | { kind: 'gap'; start: number; end: number }

/** Blocks in start order with a ghost for every gap of an hour or more, up to the demo's now. */
export function canvasItems(blocks: readonly DemoBlock[]): CanvasItem[] {
  const sorted = [...blocks].sort((a, b) => a.start - b.start)
  const items: CanvasItem[] = []
  let reached: number | null = null
  for (const block of sorted) {
    if (reached !== null && block.start - reached >= GAP_MIN) items.push({ kind: 'gap', start: reached, end: block.start })
    items.push({ kind: 'block', block })
    reached = Math.max(reached ?? 0, block.end)
  }
  if (reached !== null && DAY_END - reached >= GAP_MIN) items.push({ kind: 'gap', start: reached, end: DAY_END })
  return items
}

export function dayFigures(blocks: readonly DemoBlock[]) {
  const byKind = new Map<Kind, number>()
  for (const b of blocks) byKind.set(b.kind, (byKind.get(b.kind) ?? 0) + (b.end - b.start))
  const total = [...byKind.values()].reduce((a, b) => a + b, 0)
  const legend = [...byKind.entries()].sort((a, b) => b[1] - a[1]).map(([kind, minutes]) => ({ kind, minutes }))
  return { total, coverage: Math.min(100, Math.round((total / AWAKE_MIN) * 100)), legend }
}
