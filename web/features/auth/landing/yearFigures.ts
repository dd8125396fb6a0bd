// The year section's heat map: a fixed pseudo-random year, and the figures read from it.
export interface HeatCell { active: boolean; level: number }

const DAYS = 365

function value(i: number): number {
  const x = Math.abs(Math.sin(i * 12.9898 + 4.1) * 43758.5453)
  return x - Math.floor(x)
}

export function heatCells(): HeatCell[] {
  return Array.from({ length: DAYS }, (_, i) => {
    const v = value(i)
    const position = i / (DAYS - 1)
    const active = v < 0.4 + 0.55 * position
    return { active, level: active ? 1 + Math.min(3, Math.floor(v * 4 + position * 1.5)) : 0 }
  })
}

export function yearFigures(cells: readonly HeatCell[], totalHours: number) {
  const activeDays = cells.filter((c) => c.active).length
  let run = 0
  let longest = 0
  for (const c of cells) {
    run = c.active ? run + 1 : 0
    longest = Math.max(longest, run)
  }
  return {
    hours: totalHours,
    days: Math.floor(totalHours / 24),
    activeDays,
    coverage: Math.round((activeDays / cells.length) * 100),
    average: Math.round((totalHours / cells.length) * 10) / 10,
    longest,
  }
}
