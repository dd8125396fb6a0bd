// The recording tips of the home page and the paper colours they are printed on.

export const HOME_TIPS = [
  { id: 'input', title: '试试自然语言', text: '说说做了什么' },
  { id: 'phone', title: '手机随手记录', text: '让灵感不丢失' },
  { id: 'link', title: '关联一项待办', text: '留下投入的时间' },
] as const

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
