// Where the account menu opens beside its anchor, kept inside the viewport.

export interface AnchorBox {
  left: number
  right: number
  top: number
}

export interface MenuPlacement {
  left: number
  top: number
  width: number
}

const EDGE = 12
const GAP = 10
const MAX_WIDTH = 268
const UNKNOWN_HEIGHT = 610

export function placeAccountMenu(
  anchor: AnchorBox,
  viewportWidth: number,
  options: { collapsed: boolean; menuHeight?: number },
): MenuPlacement {
  const width = Math.min(MAX_WIDTH, viewportWidth - 2 * EDGE)
  const start = options.collapsed ? anchor.right + GAP : anchor.left
  const left = Math.max(EDGE, Math.min(start, viewportWidth - width - EDGE))
  const height = options.menuHeight || UNKNOWN_HEIGHT
  const top = Math.max(EDGE, anchor.top - height - GAP)
  return { left, top, width }
}
