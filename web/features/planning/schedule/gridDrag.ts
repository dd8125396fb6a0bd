// Pointer arithmetic of the schedule grid: 1 px per minute, 15-minute slots.
export const SLOT = 15
export const DAY_MINUTES = 1440

export function slotAt(offsetPx: number): number {
  return Math.min(DAY_MINUTES - SLOT, Math.max(0, Math.floor(offsetPx / SLOT) * SLOT))
}

/** The span a drag over empty space selects. */
export function selection(anchor: number, slot: number): { start: number; end: number } {
  return { start: Math.min(anchor, slot), end: Math.max(anchor, slot) + SLOT }
}

/** A moved block keeps its duration and stays within the day. */
export function movedBlock(start: number, end: number, anchor: number, slot: number): { start: number; end: number } {
  const duration = end - start
  const next = Math.min(DAY_MINUTES - duration, Math.max(0, start + slot - anchor))
  return { start: next, end: next + duration }
}

export function resizedEnd(start: number, slot: number): number {
  return Math.min(DAY_MINUTES, Math.max(start + SLOT, slot + SLOT))
}
