// The eight seals' glyphs, drawn for their meanings in the 64-unit box (centre 32, 32).

export interface GlyphShape {
  /** Stroked paths. */
  lines: string[]
  /** Filled paths. */
  fills?: string[]
}

export const SEAL_GLYPHS: Record<number, GlyphShape> = {
  // A point of light held in the hands.
  1: { lines: ['M20 33 Q32 47 44 33', 'M32 18 V21', 'M24.5 21.5 L26.5 23.5', 'M39.5 21.5 L37.5 23.5'], fills: ['M32 24 a4 4 0 1 0 0.01 0 Z'] },
  // An hourglass.
  2: { lines: ['M24 19 H40', 'M24 45 H40', 'M26 19 L32 32 L26 45', 'M38 19 L32 32 L38 45'], fills: ['M28.5 41 L35.5 41 L32 35 Z'] },
  // A regular pulse.
  3: { lines: ['M17 33 H23 L26 25 L30 40 L34 24 L38 38 L41 33 H47'] },
  // Deep roots under a sprout.
  4: { lines: ['M32 18 V34', 'M32 22 Q37 19 39 22 Q36 26 32 25', 'M32 34 Q26 37 22 45', 'M32 34 Q38 37 42 45', 'M32 34 V46', 'M17 34 H47'] },
  // A time grid with one cell filled.
  5: { lines: ['M21 21 H43 V43 H21 Z', 'M28.3 21 V43', 'M35.7 21 V43', 'M21 28.3 H43', 'M21 35.7 H43'], fills: ['M35.7 28.3 H43 V35.7 H35.7 Z'] },
  // A drawing compass over its arc.
  6: { lines: ['M32 21 L24 45', 'M32 21 L40 45', 'M27.5 35 H36.5', 'M20 40 Q32 50 44 40'], fills: ['M32 17 a3 3 0 1 0 0.01 0 Z'] },
  // A fixed point on an orbit.
  7: { lines: ['M18 32 A14 8 0 1 0 46 32 A14 8 0 1 0 18 32 Z'], fills: ['M32 29 a3 3 0 1 0 0.01 0 Z', 'M45 29.5 a2.5 2.5 0 1 0 0.01 0 Z'] },
  // Two linked rings.
  8: { lines: ['M19 32 a8.5 8.5 0 1 0 17 0 a8.5 8.5 0 1 0 -17 0 Z', 'M28 32 a8.5 8.5 0 1 0 17 0 a8.5 8.5 0 1 0 -17 0 Z'] },
}

export const SEAL_COLOURS = {
  bronze: { line: '#9a8b74', fill: '#efe9dc', dark: '#cbbda4' },
  silver: { line: '#8e9499', fill: '#eef0f1', dark: '#c3cace' },
  gold: { line: '#c99542', fill: '#f7edd8', dark: '#e0b96e' },
  iron: { line: '#4a4f57', fill: '#dfe1e4', dark: '#a8b0b8' },
} as const

export const glyphStroke = (size: number) => (size <= 28 ? 2.6 : size <= 40 ? 2.1 : 1.9)
