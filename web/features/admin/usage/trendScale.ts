// Scale and geometry of the SVG trend chart (900 x 280).

/** For "%": the largest of 100, the baseline and the values; otherwise 1.1 x the largest, rounded up to half a power of ten. */
export function trendTop(values: (number | null)[], baseline: number | null | undefined, unit: string): number {
  const finite = values.filter((v): v is number => typeof v === 'number' && Number.isFinite(v))
  const base = typeof baseline === 'number' && Number.isFinite(baseline) ? baseline : 0
  if (unit === '%') return Math.max(100, base, ...finite)
  const t = 1.1 * Math.max(1, base, ...finite)
  const step = 10 ** Math.floor(Math.log10(t)) / 2
  return Math.ceil(t / step) * step
}

export const trendX = (i: number, n: number) => 64 + (i / Math.max(1, n - 1)) * 764
export const trendY = (value: number, top: number) => 230 - (value / top) * 192

/** Smooth path segments: each run of values without gaps is one path of cubic curves with controls at the middle x. */
export function trendPaths(values: (number | null)[], top: number): string[] {
  const n = values.length
  const paths: string[] = []
  let current = ''
  let prev: [number, number] | null = null
  values.forEach((v, i) => {
    if (v === null || !Number.isFinite(v)) {
      if (current) paths.push(current)
      current = ''
      prev = null
      return
    }
    const x = trendX(i, n)
    const y = trendY(v, top)
    if (!prev) current = `M${x.toFixed(1)},${y.toFixed(1)}`
    else {
      const mid = (prev[0] + x) / 2
      current += ` C${mid.toFixed(1)},${prev[1].toFixed(1)} ${mid.toFixed(1)},${y.toFixed(1)} ${x.toFixed(1)},${y.toFixed(1)}`
    }
    prev = [x, y]
  })
  if (current) paths.push(current)
  return paths
}

/** Date label indices: 0, n/4, n/2, 3n/4 and n - 1, rounded, without repeats. */
export function labelIndices(n: number): number[] {
  if (n <= 0) return []
  return [...new Set([0, n / 4, n / 2, (3 * n) / 4, n - 1].map(Math.round).map(i => Math.min(n - 1, i)))]
}

/** Whether point i stands alone between gaps (it gets a dot, having no line). */
export function isIsolated(values: (number | null)[], i: number): boolean {
  const has = (j: number) => j >= 0 && j < values.length && values[j] !== null && Number.isFinite(values[j])
  return has(i) && !has(i - 1) && !has(i + 1)
}
