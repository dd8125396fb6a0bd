import type { Box, Size } from '@/core/theme/themePanelPlacement'

const EDGE = 12
export const PANEL_HEIGHT_UNMEASURED = 420

export interface BellPanelPlace {
  left: number
  top: number
  width: number
  maxHeight: number
}

/** Beside the bell, to its right unless that overflows; below its bottom unless that reaches the last 12 px. */
export function placeBellPanel(bell: Box, measuredHeight: number | undefined, viewport: Size): BellPanelPlace {
  const width = Math.min(320, viewport.width - 2 * EDGE)
  const maxHeight = viewport.height - 2 * EDGE
  const height = Math.min(measuredHeight ?? PANEL_HEIGHT_UNMEASURED, maxHeight)
  let left = bell.right + 10
  if (left + width > viewport.width) left = Math.max(EDGE, bell.left - width - 10)
  let top = bell.bottom + 8
  if (top + height > viewport.height - EDGE) top = Math.max(EDGE, bell.bottom - height)
  return { left, top, width, maxHeight }
}
