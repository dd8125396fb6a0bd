// The donut's slices and callouts in its 440 × 340 view box.

export const VIEW = { width: 440, height: 340, cx: 220, cy: 170, outer: 120, inner: 80 }
const GAP = 0.012
const MIN_SWEEP = 0.004
const CALLOUTS = 6
const LABEL_GAP = 54
const LABEL_TOP = 28
const LABEL_BOTTOM = 306
const NAME_UNITS = 11

export interface Slice {
  index: number
  start: number
  end: number
  path: string
}

const point = (angle: number, radius: number) => ({
  x: VIEW.cx + radius * Math.sin(angle),
  y: VIEW.cy - radius * Math.cos(angle),
})
const f = (n: number) => Number(n.toFixed(2))

function ringPath(): string {
  const { cx, cy, outer: R, inner: r } = VIEW
  return `M${cx} ${cy - R}A${R} ${R} 0 1 1 ${cx} ${cy + R}A${R} ${R} 0 1 1 ${cx} ${cy - R}Z`
    + `M${cx} ${cy - r}A${r} ${r} 0 1 0 ${cx} ${cy + r}A${r} ${r} 0 1 0 ${cx} ${cy - r}Z`
}

function arcPath(start: number, end: number): string {
  const { outer: R, inner: r } = VIEW
  const large = end - start > Math.PI ? 1 : 0
  const [o0, o1, i1, i0] = [point(start, R), point(end, R), point(end, r), point(start, r)]
  return `M${f(o0.x)} ${f(o0.y)}A${R} ${R} 0 ${large} 1 ${f(o1.x)} ${f(o1.y)}`
    + `L${f(i1.x)} ${f(i1.y)}A${r} ${r} 0 ${large} 0 ${f(i0.x)} ${f(i0.y)}Z`
}

/** Slices clockwise from twelve o'clock, each shortened at its end; one item is a full ring. */
export function donutSlices(shares: readonly number[]): Slice[] {
  const total = shares.reduce((s, v) => s + Math.max(0, v), 0)
  if (total <= 0) return []
  if (shares.filter((v) => v > 0).length === 1) {
    const index = shares.findIndex((v) => v > 0)
    return [{ index, start: 0, end: 2 * Math.PI, path: ringPath() }]
  }
  const slices: Slice[] = []
  let at = 0
  shares.forEach((v, index) => {
    const sweep = (Math.max(0, v) / total) * 2 * Math.PI
    if (sweep <= 0) return
    const start = at
    at += sweep
    const end = start + Math.max(MIN_SWEEP, sweep - GAP)
    slices.push({ index, start, end, path: arcPath(start, end) })
  })
  return slices
}

/** Name cut to 11 width units (a character outside Latin-1 counts two) with "…". */
export function cutLabel(name: string): string {
  let units = 0
  let out = ''
  for (const ch of name) {
    const w = ch.codePointAt(0)! > 0xff ? 2 : 1
    if (units + w > NAME_UNITS) return `${out}…`
    units += w
    out += ch
  }
  return out
}

export interface Callout {
  index: number
  side: 'right' | 'left'
  /** Polyline from the ring to the label. */
  points: string
  labelX: number
  labelY: number
}

/** Spreads label heights at least 54 apart inside 28..306, keeping their order. */
export function spreadLabels(heights: readonly number[]): number[] {
  const ys = [...heights]
  for (let i = 0; i < ys.length; i++) ys[i] = Math.max(ys[i]!, LABEL_TOP, i > 0 ? ys[i - 1]! + LABEL_GAP : -Infinity)
  for (let i = ys.length - 1; i >= 0; i--) {
    ys[i] = Math.min(ys[i]!, LABEL_BOTTOM, i < ys.length - 1 ? ys[i + 1]! - LABEL_GAP : Infinity)
  }
  return ys
}

/** Callouts for the six largest slices; the active one takes the sixth place when it is not among them. */
export function donutCallouts(slices: readonly Slice[], values: readonly number[], active: number | null): Callout[] {
  const order = [...slices].sort((a, b) => (values[b.index] ?? 0) - (values[a.index] ?? 0))
  const chosen = order.slice(0, CALLOUTS)
  if (active !== null && !chosen.some((s) => s.index === active)) {
    const activeSlice = slices.find((s) => s.index === active)
    if (activeSlice) chosen.splice(Math.min(chosen.length, CALLOUTS) - 1, 1, activeSlice)
  }
  const placed = chosen.map((s) => {
    const mid = (s.start + s.end) / 2
    const side: Callout['side'] = Math.sin(mid) >= 0 ? 'right' : 'left'
    return { slice: s, mid, side, start: point(mid, 124), bend: point(mid, 132) }
  })
  const callouts: Callout[] = []
  for (const side of ['right', 'left'] as const) {
    const group = placed.filter((p) => p.side === side).sort((a, b) => a.bend.y - b.bend.y)
    const ys = spreadLabels(group.map((p) => p.bend.y))
    group.forEach((p, i) => {
      const endX = side === 'right' ? 348 : 92
      const y = ys[i]!
      callouts.push({
        index: p.slice.index,
        side,
        points: `${f(p.start.x)},${f(p.start.y)} ${f(p.bend.x)},${f(y)} ${endX},${f(y)}`,
        labelX: side === 'right' ? 354 : 86,
        labelY: f(y),
      })
    })
  }
  return callouts
}
