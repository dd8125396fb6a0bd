// Where a menu or popover opens next to its button: below when there is room, else above; kept inside the window.
export interface Placement {
  top: number
  left: number
  maxHeight: number
  width: number
}

export interface PlacementRules {
  width: number
  preferredBelow: number
  minHeight: number
  maxHeight: number
}

const MARGIN = 16

export function placeFloating(button: DOMRect, rules: PlacementRules, win: { width: number; height: number }, alignEnd = false): Placement {
  const width = Math.min(rules.width, win.width - 32)
  const below = win.height - button.bottom - MARGIN
  const above = button.top - MARGIN
  const openBelow = below >= rules.preferredBelow || below >= above
  const room = openBelow ? below : above
  const maxHeight = Math.max(rules.minHeight, Math.min(rules.maxHeight, room))
  const top = openBelow ? button.bottom + 4 : Math.max(MARGIN, button.top - 4 - maxHeight)
  const rawLeft = alignEnd ? button.right - width : button.left
  const left = Math.min(Math.max(MARGIN, rawLeft), win.width - MARGIN - width)
  return { top, left, maxHeight, width }
}

export const MENU_RULES: PlacementRules = { width: 260, preferredBelow: 260, minHeight: 80, maxHeight: 420 }
export const POPOVER_RULES: PlacementRules = { width: 248, preferredBelow: 320, minHeight: 80, maxHeight: 580 }
export const WIDE_POPOVER_RULES: PlacementRules = { ...POPOVER_RULES, width: 304 }
