// The geometry and timing of the sign-in page's clock scene, apart from any canvas.

export const LINE_COUNT = 120
export const PARTICLE_COUNT = 36
export const MAX_FRAME_STEP_MS = 64
const NARROW_PX = 900

export interface ClockPlacement {
  x: number
  y: number
  radius: number
}

export function clockPlacement(width: number, height: number): ClockPlacement {
  if (width < NARROW_PX) return { x: 0.74 * width, y: 150, radius: Math.min(0.42 * width, 170) }
  return { x: 0.56 * width, y: 0.5 * height, radius: Math.min(0.34 * height, 0.21 * width) }
}

/** Brightest in the middle of the bundle, faint at its edges. */
export function lineOpacity(index: number, count = LINE_COUNT): number {
  const position = count > 1 ? index / (count - 1) : 0.5
  return 0.1 + 0.5 * Math.sin(position * Math.PI) ** 2
}

export function canvasPixelRatio(devicePixelRatio: number | undefined): number {
  return Math.min(devicePixelRatio || 1, 2)
}

/** Animation time moves on by the frame's gap, but never jumps after a stall. */
export function advance(elapsedMs: number, frameGapMs: number): number {
  return elapsedMs + Math.min(Math.max(frameGapMs, 0), MAX_FRAME_STEP_MS)
}

const two = (n: number) => String(n).padStart(2, '0')

export function clockText(at: Date): string {
  return `${two(at.getHours())}:${two(at.getMinutes())}:${two(at.getSeconds())}`
}

export interface HandAngles {
  hour: number
  minute: number
  second: number
  /** Share of the current minute gone, 0 to 1, for the outer arc. */
  secondsShare: number
}

export function handAngles(at: Date): HandAngles {
  const seconds = at.getSeconds() + at.getMilliseconds() / 1000
  const minutes = at.getMinutes() + seconds / 60
  const hours = (at.getHours() % 12) + minutes / 60
  const turn = 2 * Math.PI
  return { hour: (hours / 12) * turn, minute: (minutes / 60) * turn, second: (seconds / 60) * turn, secondsShare: seconds / 60 }
}
