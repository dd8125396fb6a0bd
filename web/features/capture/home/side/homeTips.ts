// The recording tips of the home page, by the id their texts go by, and the paper colours they are printed on.

export const HOME_TIPS = ['input', 'phone', 'link'] as const

export type TipPaper = 'blue' | 'purple' | 'lime' | 'coral' | 'butter' | 'mint'

const TRIOS: ReadonlyArray<readonly [TipPaper, TipPaper, TipPaper]> = [
  ['blue', 'purple', 'lime'],
  ['coral', 'butter', 'mint'],
  ['mint', 'purple', 'butter'],
]

/** One trio, shuffled: picked once per page. */
export function pickTipPapers(random: () => number = Math.random): TipPaper[] {
  const trio = [...TRIOS[Math.floor(random() * TRIOS.length) % TRIOS.length]!]
  for (let i = trio.length - 1; i > 0; i--) {
    const j = Math.floor(random() * (i + 1))
    ;[trio[i], trio[j]] = [trio[j]!, trio[i]!]
  }
  return trio
}
