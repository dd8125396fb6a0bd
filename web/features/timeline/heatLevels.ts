// Activity levels of the heat map: each day's score against thresholds taken from all held days.

const DEFAULT_THRESHOLDS: readonly [number, number, number] = [0.5, 2, 4]

export const dayScore = (hours: number, count: number) => hours * 0.7 + count * 0.3

/** The scores at 20 %, 40 % and 60 % of the sorted positive scores (whole positions). */
export function heatThresholds(scores: readonly number[]): [number, number, number] {
  const positive = scores.filter((s) => s > 0).sort((a, b) => a - b)
  if (positive.length === 0) return [...DEFAULT_THRESHOLDS]
  const at = (share: number) => positive[Math.floor(positive.length * share)]!
  return [at(0.2), at(0.4), at(0.6)]
}

export function heatLevel(score: number, [first, second, third]: readonly [number, number, number]): number {
  if (score <= 0) return 0
  if (score <= first) return 1
  if (score <= second) return 2
  if (score <= third) return 3
  return 4
}
