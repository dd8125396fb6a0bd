export interface Box {
  top: number
  right: number
  bottom: number
  left: number
}

export interface Size {
  width: number
  height: number
}

const EDGE = 12
const GAP = 8

function clamp(value: number, min: number, max: number): number {
  return Math.max(min, Math.min(value, max))
}

/** Right-aligned under the trigger, above it when there is no room below; always inside the viewport. */
export function placeThemePanel(trigger: Box, panel: Size, viewport: Size): { left: number; top: number } {
  const left = clamp(trigger.right - panel.width, EDGE, viewport.width - panel.width - EDGE)
  const below = trigger.bottom + GAP
  const top = below + panel.height <= viewport.height - EDGE ? below : trigger.top - panel.height - GAP
  return { left, top: clamp(top, EDGE, viewport.height - panel.height - EDGE) }
}
