// Where the "#" completion list sits: under the box, or above it when it would not fit below.

export const COMPLETION_MAX_WIDTH = 360
export const COMPLETION_MAX_HEIGHT = 242
const EDGE = 12

export interface Box {
  top: number
  bottom: number
  left: number
}

export function completionPlacement(
  box: Box,
  listHeight: number,
  viewport: { width: number; height: number },
): { top: number; left: number; width: number } {
  const width = Math.min(COMPLETION_MAX_WIDTH, viewport.width - 24)
  const left = Math.max(EDGE, Math.min(box.left, viewport.width - width - EDGE))
  const needed = Math.min(COMPLETION_MAX_HEIGHT, listHeight || COMPLETION_MAX_HEIGHT)
  const below = box.bottom + 4 + needed <= viewport.height
  const top = below ? box.bottom + 4 : Math.max(EDGE, box.top - 4 - needed)
  return { top, left, width }
}
