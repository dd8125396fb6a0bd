// Where the imprint PDF's pages end, chosen over the layout boxes of the whole document (never per
// page render), and how each page strip is placed on A4.

export interface Box {
  top: number
  bottom: number
}

export const PRINT_WIDTH_MM = 174
export const PRINT_HEIGHT_MM = 263
export const MARGIN_X_MM = 18
export const MARGIN_Y_MM = 15

/** Page height in layout pixels for a root of the given width. */
export const pageHeightFor = (rootWidth: number) => (rootWidth * PRINT_HEIGHT_MM) / PRINT_WIDTH_MM

/** Page spans [start, end) from the top of the root to `bottom`. */
export function pageCuts(boxes: readonly Box[], forcedBreaks: readonly number[], bottom: number, h: number): Array<[number, number]> {
  const forced = [...forcedBreaks].sort((a, b) => a - b)
  const pages: Array<[number, number]> = []
  let t = 0
  while (t < bottom) {
    const c = Math.min(t + h, bottom)
    let end = c
    if (c < bottom) {
      const breakAt = forced.find((f) => f > t + 0.5 * h && f <= c + 0.08 * h)
      if (breakAt !== undefined) end = breakAt
      else {
        const crossing = boxes.filter((b) => b.top > t + 0.38 * h && b.top < c - 4 && b.bottom > c + 4)
        if (crossing.length) end = Math.max(...crossing.map((b) => b.top)) - 8
        else {
          const ends = boxes.map((b) => b.bottom).filter((y) => y > t + 0.72 * h && y < c - 4)
          if (ends.length) end = Math.max(...ends) + 4
        }
      }
      if (end <= t + 0.35 * h) end = c
    }
    pages.push([t, end])
    t = end
  }
  return pages
}

/** Where a strip goes on the page, in mm: full print width, or scaled uniformly and centred when too tall. */
export function stripPlacement(stripHeightPx: number, canvasWidthPx: number): { x: number; y: number; width: number; height: number } {
  const height = (stripHeightPx / canvasWidthPx) * PRINT_WIDTH_MM
  if (height <= PRINT_HEIGHT_MM) return { x: MARGIN_X_MM, y: MARGIN_Y_MM, width: PRINT_WIDTH_MM, height }
  const width = (PRINT_WIDTH_MM * PRINT_HEIGHT_MM) / height
  return { x: MARGIN_X_MM + (PRINT_WIDTH_MM - width) / 2, y: MARGIN_Y_MM, width, height: PRINT_HEIGHT_MM }
}

/** Consecutive pages grouped into bands whose canvas stays within `maxCanvasPx` at `scale`. */
export function planBands(pages: ReadonlyArray<[number, number]>, scale: number, maxCanvasPx: number): Array<{ start: number; end: number; pages: number[] }> {
  const bands: Array<{ start: number; end: number; pages: number[] }> = []
  pages.forEach(([start, end], i) => {
    const band = bands[bands.length - 1]
    if (band && (end - band.start) * scale <= maxCanvasPx) {
      band.end = end
      band.pages.push(i)
    } else bands.push({ start, end, pages: [i] })
  })
  return bands
}
